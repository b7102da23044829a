#pragma once

#include "geometry/AxeTrou.h"
#include "geometry/PolyligneFront.h"

#include <optional>

namespace talvex
{

// The least depth in [debut, fin] at which the hole axis is in front of the face by the
// burden sign rule: its nearest face point is not nearer the origin than the axis point.
// That is where the axis first crosses (or touches) the face, or `debut` when it starts
// in front. Exact: the nearest-point regions and the sign changes are roots of quadratics.
// None when the whole span lies in the rock. `front` must be measurable.
std::optional<double> PremiereSortieMassif(const AxeTrou &axe, const PolyligneFront &front,
                                           double debut, double fin);

} // namespace talvex
