#pragma once

#include "model/Releve.h"

#include <vector>

namespace talvex
{

// Indices in the survey of the profiles of front `numfront`, in the order of the profile
// walk (by hole number); a front need not be contiguous.
std::vector<int> IndexDuFront(const TReleve &releve, int numfront);

// The fronts of the survey's profiles, each once, in the order of the same walk; empty when
// the survey holds no hole.
std::vector<int> FrontsDuReleve(const TReleve &releve);

} // namespace talvex
