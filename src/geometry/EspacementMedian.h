#pragma once

#include "geometry/Vecteur3.h"

#include <optional>
#include <vector>

namespace talvex
{

// The median distance from a point to its nearest neighbour elsewhere (a point repeated at the
// same place is no neighbour), over at most 100 000 points taken at a regular stride so that a
// scan of millions costs one pass and a sort. None without two distinct points.
std::optional<double> EspacementMedian(const std::vector<Vecteur3> &points);

} // namespace talvex
