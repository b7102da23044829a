#pragma once

#include "geometry/SurfaceFront.h"
#include "geometry/Vecteur3.h"

namespace talvex
{

// The least distance in space from a point to the face surface; infinite for an empty surface.
double DistanceALaFace(Vecteur3 point, const SurfaceFront &surface);

} // namespace talvex
