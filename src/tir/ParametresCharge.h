#pragma once

#include "format/FormatSettings.h"

#include <QString>

namespace talvex
{

// The inputs of a charging plan, one set for the whole blast.
struct ParametresCharge {
    double diametre = 0;       // hole diameter, mm
    double densite = 0;        // explosive density, g/cm3
    double bourrage = 0;       // stemming, m
    double densiteRoche = 2.6; // t/m3
    double k = 27;             // flyrock constant of the rock
    double securite = 2;       // factor on the longest throw
    double seuil = 0;          // burden below which a hole is flagged, m

    // Diameter in metres.
    double diametreM() const { return diametre / 1000; }
};

// The stemming and the burden threshold a blast starts from: 25 hole diameters, in metres.
double VingtCinqDiametres(double diametreMm);

// The given diameter and density with every other input at its default.
ParametresCharge ParametresParDefaut(double diametreMm, double densite);

// A value typed for one of the inputs, "," and "." both taken as the decimal separator.
// Every input but the threshold must be strictly positive: a zero stemming or diameter
// would make the throw distances infinite. Throws ErreurConversion naming the input.
double LectureParametreCharge(const QString &nom, const QString &texte, const FormatSettings &f,
                              bool zeroAdmis = false);

// An input as its field and the printed plan write it: up to three decimals, no trailing
// zeros ("115", "2,875").
QString TexteParametre(double valeur, const FormatSettings &f);

} // namespace talvex
