/*
 * Bounds a segment-to-triangle distance from below with a sphere.
 */
#include "geometry/BorneSphere.h"

#include "geometry/EcartAuSegment.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

double BorneSphere(Vecteur3 p0, Vecteur3 p1, const TriangleFace &t)
{
    const Vecteur3 c = t.centre();
    // The farthest corner sets the radius, so the sphere holds the whole triangle.
    const double r = std::sqrt(std::max({Norme2(t.a - c), Norme2(t.b - c), Norme2(t.c - c)}));
    return std::sqrt(Norme2(EcartAuSegment(p0, p1, c))) - r;
}

} // namespace talvex
