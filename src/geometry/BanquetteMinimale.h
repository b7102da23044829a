#pragma once

#include "model/Releve.h"

#include <optional>

namespace talvex
{

// The least burden along the charged part of a hole, from the stemming down to the
// drilled length, and the depth along the hole where it occurs. A charged part that
// crosses the face or lies in front of it is out of the rock: burden 0 at the depth
// where it first does.
struct BanquetteMinimale {
    double banquette = 0;
    double profondeur = 0;
    bool horsMassif = false;
};

// None when there is nothing to measure: fewer than two face points, no drilled
// length, or a stemming that takes the whole hole.
std::optional<BanquetteMinimale> CalculBanquetteMinimale(const TProfil &profil, double bourrage);

} // namespace talvex
