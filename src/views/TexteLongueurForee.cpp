/*
 * Formats the effective drilled length of a profile and appends the default mark when the profile
 * has no length of its own.
 */
#include "views/TexteLongueurForee.h"

#include "format/NombreTexte.h"
#include "geometry/MesuresTir.h"

namespace talvex
{

QString TexteLongueurForee(const TProfil &profil, int precision, const FormatSettings &f)
{
    const QString texte = FloatToStrF(LongueurForeeEffective(profil), precision, 1, f);
    return SansLongueurForee(profil) ? texte + MarqueLongueurParDefaut : texte;
}

} // namespace talvex
