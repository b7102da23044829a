#pragma once

#include "geometry/TriangleFace.h"

#include <optional>

namespace talvex
{

// The least position s in [0, 1] on the segment p0-p1 (0 at p0) where it meets the
// triangle, crossing, touching or lying in its plane; none when it misses it. A degenerate
// triangle is never met: it has no inside to cross.
std::optional<double> TraverseeSegmentTriangle(Vecteur3 p0, Vecteur3 p1, const TriangleFace &t);

// The closest pair of the segment p0-p1 and a triangle: position s on the segment, the
// triangle's point and their squared distance. Exact: a segment that misses the triangle
// is nearest at one of its ends or to one of the triangle's edges. Of equal pairs, the one
// nearest p0 is taken.
struct ContactSegmentTriangle {
    double s = 0;
    Vecteur3 pointTriangle;
    double distance2 = 0;
};

ContactSegmentTriangle SegmentTrianglePlusProches(Vecteur3 p0, Vecteur3 p1, const TriangleFace &t);

} // namespace talvex
