#pragma once

#include "model/ParametresTir.h"
#include "model/Releve.h"
#include "tir/TrouTir.h"

#include <vector>

namespace talvex
{

// The holes of front `numeroFront`, its profiles in the order of the profile walk, their firing
// places counted from the end `p.amorcage` names.
std::vector<TrouTir> TrousDuFront(const TReleve &releve, int numeroFront, const ParametresTir &p);

} // namespace talvex
