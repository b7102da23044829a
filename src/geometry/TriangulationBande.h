#pragma once

#include "geometry/Vecteur3.h"

#include <vector>

namespace talvex
{

// A triangle of the face surface as the indices of its corners among the front's points.
struct SommetsTriangle {
    int a = 0;
    int b = 0;
    int c = 0;
};

// Triangulates the strip between two face lines held one after the other in `sommets`: p,
// the n points from `debut`, then q, the m points that follow (each from the top down, at
// least one point). From the pair (p1, q1), the triangle that advances on p when
// |p(i+1) - q(j)| <= |p(i) - q(j+1)|, otherwise the one that advances on q; once one line
// is used up, a fan from its last point over the rest of the other. n + m - 2 triangles.
void TriangulationBande(const std::vector<Vecteur3> &sommets, int debut, int n, int m,
                        std::vector<SommetsTriangle> &triangles);

} // namespace talvex
