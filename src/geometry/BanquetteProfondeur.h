#pragma once

#include "model/Releve.h"

#include <optional>
#include <vector>

namespace talvex
{

// Signed burden at depth t along the hole: the shortest distance from the axis point
// to the face polyline, negative by the burden sign rule. None without a face to
// measure against (fewer than two face points).
std::optional<double> BanquetteProfondeur(const TProfil &profil, double profondeur);

struct BanquetteAProfondeur {
    double profondeur = 0;
    double banquette = 0;
};

constexpr double PasTableBanquettes = 0.5;

// The burden every 0.5 m from the head down to the drilled length; the hole bottom
// closes the table when it does not fall on a step. Empty when there is no face or
// no drilled length; a hole longer than LongueurForeeMaximale throws ErreurConversion.
std::vector<BanquetteAProfondeur> TableBanquettes(const TProfil &profil);

} // namespace talvex
