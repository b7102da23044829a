/*
 * Draws a proposed hole by changing a copy of the profile and tracing that copy with no imported
 * track.
 */
#include "views/DessinProposition.h"

#include "views/DessinForages.h"
#include "views/DessinProfil.h"

namespace talvex
{

void DessineTrouPropose(Canvas &canvas, const TProfil &profil, const PlacementTrou &placement)
{
    TProfil propose = profil;
    AppliquePlacement(propose, placement);
    canvas.PenColor(clTeal);
    canvas.PenWidth(StyleDessinProfil{}.largeurTrou);
    canvas.PenStyle(LineStyle::Dash);
    // The unchanged profile stays the frame of projection, so a moved head shows as a shift from
    // the present one.
    DessineTraceProfil(canvas, profil, TraceDuTrou(propose, nullptr));
    canvas.PenStyle(LineStyle::Solid);
}

} // namespace talvex
