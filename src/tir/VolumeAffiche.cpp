#include "tir/VolumeAffiche.h"

#include "format/NombreTexte.h"
#include "geometry/MesuresTir.h"
#include "model/Parcours.h"

namespace talvex
{

std::optional<double> VolumeAffiche(const TProfil &profil)
{
    if (DernierPoint(profil.PointsFront) < 2)
        return std::nullopt;
    const TProfil affiche = AvecLongueurForeeEffective(profil);
    // The text goes back through the same settings, so the separator does not matter.
    const FormatSettings f = FormatSettings::francais();
    return CalculVolume(affiche, StrToFloat(FloatToStrF(CalculSurforation(affiche), 3, 1, f), f));
}

} // namespace talvex
