#include "tir/VolumeAffiche.h"

#include "geometry/MesuresAffichees.h"
#include "model/Parcours.h"

namespace talvex
{

std::optional<double> VolumeAffiche(const TProfil &profil)
{
    if (DernierPoint(profil.PointsFront) < 2)
        return std::nullopt;
    // The subdrilling's text goes back through the same settings, so the separator does not
    // matter.
    return CalculMesuresAffichees(profil).Volume;
}

} // namespace talvex
