#pragma once

#include "geometry/SurfaceFront.h"
#include "geometry/Vecteur3.h"

namespace talvex
{

// The least distance in space from a point to the face surface; infinite for an empty surface.
double DistanceALaFace(Vecteur3 point, const SurfaceFront &surface);

// The same with the triangle where it is reached (-1 for an empty surface). `voisin`, when not
// -1, is any triangle of the surface: one found near a point close by bounds the search from
// the start, which then skips most of the face. The distance is the same whatever it is.
struct PlusPresFace {
    double distance = 0;
    int triangle = -1;
};

PlusPresFace DistanceALaFace(Vecteur3 point, const SurfaceFront &surface, int voisin);

} // namespace talvex
