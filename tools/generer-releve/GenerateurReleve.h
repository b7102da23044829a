#pragma once

#include <QByteArray>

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
};

// The text the Korvane sends for such a survey, deterministic for a given seed.
QByteArray TexteInstrumentSimule(const ParametresReleve &p);

} // namespace talvex
