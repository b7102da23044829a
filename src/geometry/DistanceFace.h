#pragma once

#include "geometry/SurfaceFront.h"
#include "geometry/Vecteur3.h"

#include <limits>

namespace talvex
{

// The least distance in space from a point to the face surface; infinite for an empty surface.
double DistanceALaFace(Vecteur3 point, const SurfaceFront &surface);

// The distance from a point to one triangle of the surface, as DistanceALaFace takes it: no
// less than the point's distance to the face.
double DistanceAuTriangle(Vecteur3 point, const TriangleFace &triangle);

// The same with the triangle where it is reached (-1 for an empty surface). `voisin`, when not
// -1, is any triangle of the surface: one found near a point close by bounds the search from
// the start, which then skips most of the face. The distance is the same whatever it is. The
// search goes no farther than `portee`: with no triangle within it, the distance is infinite
// and the triangle -1.
struct PlusPresFace {
    double distance = 0;
    int triangle = -1;
};

PlusPresFace DistanceALaFace(Vecteur3 point, const SurfaceFront &surface, int voisin,
                             double portee = std::numeric_limits<double>::infinity());

} // namespace talvex
