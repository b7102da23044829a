#pragma once

#include "geometry/PolyligneFront.h"
#include "geometry/TriangleFace.h"

#include <vector>

namespace talvex
{

// Triangulates the strip between two face lines p and q (each from the top down, at least
// one point), adding its triangles to `triangles`: from the pair (p1, q1), the triangle that
// advances on p when |p(i+1) - q(j)| <= |p(i) - q(j+1)|, otherwise the one that advances on
// q; once one line is used up, a fan from its last point over the rest of the other.
// n + m - 2 triangles for lines of n and m points.
void TriangulationBande(const PolyligneFront &p, const PolyligneFront &q,
                        std::vector<TriangleFace> &triangles);

} // namespace talvex
