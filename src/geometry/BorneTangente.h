#pragma once

#include "geometry/TriangleFace.h"

namespace talvex
{

// A lower bound of the distance from the segment p0-p1 to a triangle: the distance to the
// segment grows at least as fast as its slope at the triangle's centre (it is convex), so it is
// no less than that at the centre plus the least slope times the way to a corner. Where a dense
// face runs alongside the segment the slope is across the triangle and the bound near exact,
// where the sphere about the triangle (BorneSphere) would let its radius in. Negative when the
// centre lies on the segment or nearly.
double BorneTangente(Vecteur3 p0, Vecteur3 p1, const TriangleFace &t);

} // namespace talvex
