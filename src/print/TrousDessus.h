#pragma once

#include "model/ParametresTir.h"
#include "model/RetardImpose.h"
#include "tir/TrouTir.h"
#include "views/DessinSequenceDessus.h"

#include <vector>

namespace talvex
{

// The holes of a blast as the top view draws them; with `retards`, each with its first firing
// time (the per-hole times of `imposes` in place of the rule).
std::vector<TrouDessus> TrousDessus(const std::vector<TrouTir> &trous, const ParametresTir &p,
                                    const std::vector<RetardImpose> &imposes, bool retards);

} // namespace talvex
