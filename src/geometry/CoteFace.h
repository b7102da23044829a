#pragma once

#include "geometry/SurfaceFront.h"
#include "geometry/Vecteur3.h"

#include <optional>

namespace talvex
{

// Whether a point stands on the instrument's side of the face, in the air: the horizontal
// ray from the instrument's vertical through the point first meets the face farther out than
// the point. No verdict (none) when that ray meets no triangle, or the point is on the vertical.
// The ray meets a triangle it passes within a nanometre of.
std::optional<bool> DansLAir(Vecteur3 point, const SurfaceFront &surface);

} // namespace talvex
