/*
 * Fixes the order in which the layers of each picture are drawn. The base view comes first because
 * it clears the surface, which would wipe out any layer drawn before it.
 */
#include "views/ImageVue.h"

#include "views/DessinForages.h"
#include "views/VueDessus.h"
#include "views/VueProfil.h"

namespace talvex
{

DonneesProfil DessineImageProfil(Canvas &canvas, const TProfil &profil, double banquettePrevue,
                                 const Forages &forages, const FormatSettings &f)
{
    afficheprofil(canvas, profil, banquettePrevue, f);
    DonneesProfil donnees = Affichedonnee(canvas, profil, f);
    if (const ForageMesure *forage = forages.du(profil))
        DessineForageProfil(canvas, profil, *forage);
    return donnees;
}

void DessineImageDessus(Canvas &canvas, const TReleve &releve, int front, const Forages &forages,
                        const std::vector<TrouDessus> &trous, const FormatSettings &f)
{
    // One placing serves all the layers; a separate one for each would shift them against each
    // other.
    const RepereDessus r(releve, front, PointsDerriere(trous));
    DessineVuededessus(canvas, releve, front, r);
    if (!forages.vide())
        DessineForagesDessus(canvas, releve, front, forages, r);
    DessineSequenceDessus(canvas, r, trous, f);
}

} // namespace talvex
