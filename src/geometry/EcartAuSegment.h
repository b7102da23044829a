#pragma once

#include "geometry/Vecteur3.h"

#include <algorithm>

namespace talvex
{

// From the point of segment p0-p1 nearest `c` to `c`: the bounds of the 3-D searches measure
// boxes and triangles from their centre by it.
inline Vecteur3 EcartAuSegment(Vecteur3 p0, Vecteur3 p1, Vecteur3 c)
{
    const Vecteur3 u = p1 - p0;
    const double l2 = Norme2(u);
    const double s = l2 > 0 ? std::clamp(Scalaire(c - p0, u) / l2, 0.0, 1.0) : 0.0;
    return c - (p0 + s * u);
}

} // namespace talvex
