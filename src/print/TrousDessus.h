#pragma once

#include "model/ParametresTir.h"
#include "model/Releve.h"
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

// The holes behind front `numeroFront` alone, without times; none for a blast of one row or
// rows without a burden between them (the plan's window says why).
std::vector<TrouDessus> TrousDerriere(const TReleve &releve, int numeroFront,
                                      const ParametresTir &p);

} // namespace talvex
