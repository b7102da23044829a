#pragma once

#include "canvas/Canvas.h"
#include "geometry/ConceptionFront.h"
#include "model/Releve.h"

namespace talvex
{

// The hole the front design proposes for the profile shown, dashed in teal over the profile
// view: its head moved by the proposed setback, at the proposed inclination, down to the
// proposed drilled length. The pen is left solid.
void DessineTrouPropose(Canvas &canvas, const TProfil &profil, const PlacementTrou &placement);

} // namespace talvex
