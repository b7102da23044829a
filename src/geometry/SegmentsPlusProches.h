#pragma once

#include "geometry/Vecteur3.h"

namespace talvex
{

// The closest pair of two segments p0-p1 and q0-q1: s and u are the positions on each
// (0 at p0 / q0, 1 at p1 / q1). Exact in closed form; a degenerate segment is a point.
// Between parallel segments, the pair nearest p0 is taken.
struct PaireProche {
    double s = 0;
    double u = 0;
    double distance2 = 0;
};

PaireProche SegmentsPlusProches(Vecteur3 p0, Vecteur3 p1, Vecteur3 q0, Vecteur3 q1);

} // namespace talvex
