#pragma once

#include "geometry/TriangleFace.h"

namespace talvex
{

// A lower bound of the distance from the segment p0-p1 to a triangle, through the sphere about
// the triangle's centre that holds it: far cheaper than the exact distance, and tighter than the
// boxes where a dense face runs slantwise to the axes. Negative when the segment enters the
// sphere.
double BorneSphere(Vecteur3 p0, Vecteur3 p1, const TriangleFace &t);

} // namespace talvex
