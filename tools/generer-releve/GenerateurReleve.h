#pragma once

#include "model/Releve.h"

#include <QByteArray>
#include <optional>

namespace talvex
{

// What the sample survey looks like: one station in front of `fronts` straight faces, the
// holes shared out between them, each profiled from the top of the face down to its toe.
struct ParametresReleve {
    int trous = 12;
    int fronts = 2;
    double hauteurFront = 15; // m, crest above the floor
    int pointsParProfil = 15; // face sights per hole, after the target sight
    double bruit = 0.05;      // m, standard deviation of the face roughness and the ranging
    unsigned graine = 1;
    int inclinaison = 15;     // degrees, header of the text
    double recul = 3.5;       // m, header of the text
    double hauteurMire = 1.5; // m, target pole standing on the crest
    // m between neighbouring hole heads, written as every hole's spacing; 0: the holes 4 m
    // apart along the toes and no spacing, as the first samples were made.
    double espacement = 0;
    // m drilled below the toe: every hole gets the drilled length that reaches it; none: the
    // survey holds no drilled lengths.
    std::optional<double> surforation;
};

// The text the Korvane sends for such a survey, deterministic for a given seed.
QByteArray TexteInstrumentSimule(const ParametresReleve &p);

// The spacing and drilled lengths of `p` set on the survey computed from that text.
void EspacementsEtLongueurs(TReleve &releve, const ParametresReleve &p);

// A track file (Front;Trou;Profondeur;Inclinaison;Azimut) of `trous` holes spread over the
// survey: a station every metre down the drilled length, the hole wandering a little from its
// design as probes find it. Deterministic for a given seed.
QByteArray TexteForagesSimule(const TReleve &releve, int trous, unsigned graine);

} // namespace talvex
