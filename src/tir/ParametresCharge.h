#pragma once

#include "model/ParametresTir.h"
#include "tir/RangeesArriere.h"

#include <QString>
#include <algorithm>
#include <array>

namespace talvex
{

// The inputs of a charging plan, one set for the whole blast; the defaults are the blast
// parameters' own (ParametresChargeDe).
struct ParametresCharge {
    double diametre = 0;              // hole diameter, mm
    double densite = 0;               // explosive density, g/cm3
    double bourrage = 0;              // stemming, m
    double densiteRoche = 0;          // t/m3
    double k = 0;                     // flyrock constant of the rock
    double securite = 0;              // factor on the longest throw
    double seuil = 0;                 // burden below which a hole is flagged, m
    int chargesParTrou = 1;           // decks
    double bourrageIntermediaire = 0; // between decks, m
    MailleRangees maille;             // the rows behind the front

    // Diameter in metres.
    double diametreM() const { return diametre / 1000; }
};

// What a charging plan cannot do without, having no default: the hole diameter and the
// explosive's density.
inline constexpr std::array ParametresRequis{&ParametresTir::diametre, &ParametresTir::densite};

// Whether a charging plan needs `valeur` given.
bool RequisPourCharge(std::optional<double> ParametresTir::*valeur);

// The given diameter and density with every other input at its default.
ParametresCharge ParametresParDefaut(double diametreMm, double densite);

// The plan's inputs from the blast's parameters. The diameter and the explosive density have
// no default: without them, throws ErreurConversion naming the first one missing.
ParametresCharge ParametresChargeDe(const ParametresTir &p);

} // namespace talvex
