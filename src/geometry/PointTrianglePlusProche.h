#pragma once

#include "geometry/TriangleFace.h"

namespace talvex
{

// The point of a (non-degenerate) triangle nearest to `p`, found by the region of the
// triangle's plane `p` projects into: a corner, an edge or the inside.
Vecteur3 PointTrianglePlusProche(Vecteur3 p, const TriangleFace &t);

} // namespace talvex
