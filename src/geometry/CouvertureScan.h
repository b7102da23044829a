#pragma once

#include "geometry/SurfaceFront.h"
#include "geometry/TraceTrou.h"
#include "model/Releve.h"

namespace talvex
{

// Whether a scanned face stands in front of a hole's charged part: from every level of the
// charged part (every half metre) between the top and the toe of the profile's face, the
// horizontal line towards the station meets the surface within `portee`. A scan that stops
// short of the hole, or a gap where its minimum would be, leaves a level uncovered.
bool FaceCouverte(const TProfil &profil, const TraceTrou &partieChargee,
                  const SurfaceFront &surface, double portee);

// Whether the segment from `a` to `b` meets the surface.
bool SegmentCoupeSurface(Vecteur3 a, Vecteur3 b, const SurfaceFront &surface);

} // namespace talvex
