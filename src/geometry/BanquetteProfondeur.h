#pragma once

#include "model/Releve.h"

#include <optional>

namespace talvex
{

// Signed burden at depth t along the hole: the shortest distance from the axis point
// to the face polyline, negative by the burden sign rule. None without a face to
// measure against (fewer than two face points).
std::optional<double> BanquetteProfondeur(const TProfil &profil, double profondeur);

} // namespace talvex
