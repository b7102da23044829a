#pragma once

#include "model/Releve.h"

#include <QString>

#include <optional>

namespace talvex
{

// One hole of the blast as the sequence, the plan and the exports see it: a hole of the front
// row (a profile of the survey) or one drilled on the pattern behind it.
struct TrouTir {
    int indexProfil = 0; // the front hole's profile; behind the front, the one it stands behind
    int numeroFront = 0;
    int rangee = 1;   // 1 is the front row
    int position = 1; // from 1, in the front's order
    int numeroTrou = 0;
    // Holes from the initiation end along the front's order, ½ between two front holes.
    double amorce = 0;
    TPoint tete;
    double angleHorizontal = 0; // degrees, as a profile's
    int inclinaison = 0;
    double longueurForee = 0;
    std::optional<double> volume;
    std::optional<double> banquette; // the pattern's behind the front
    double espacement = 0;           // the profile's, m
    double hauteurFront = 0;         // the face height of the profile, m

    bool derriere() const { return rangee > 1; }
};

// "F1-R2-T3": front, row, place in the row, as the exports name a hole behind the front.
QString NomTrouRangee(int front, int rangee, int position);

} // namespace talvex
