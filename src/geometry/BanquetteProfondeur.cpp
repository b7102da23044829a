/*
 * Gives the signed burden of a hole at one depth or as a table down its length. Both entry points
 * build the face polyline, give up when it cannot be measured, then share one computation: nearest
 * face point, distance, sign.
 */
#include "geometry/BanquetteProfondeur.h"

#include "geometry/AxeTrou.h"
#include "geometry/LongueurForeeMaximale.h"
#include "geometry/PolyligneFront.h"

#include <cmath>

namespace talvex
{

namespace
{

double Banquette(const AxeTrou &axe, const PolyligneFront &front, double profondeur)
{
    const Vecteur3 p = axe.point(profondeur);
    const PointFrontProche proche = PointFrontLePlusProche(front, p);
    const double distance = std::sqrt(proche.distance2);
    // The distance is a square root and so carries no sign; an axis point in front of the face
    // gets a negative burden.
    return DevantLeFront(proche.point, p) ? -distance : distance;
}

} // namespace

std::optional<double> BanquetteProfondeur(const TProfil &profil, double profondeur)
{
    const PolyligneFront front = PolyligneDuFront(profil);
    if (!front.mesurable())
        return std::nullopt;
    return Banquette(AxeDuTrou(profil), front, profondeur);
}

std::vector<BanquetteAProfondeur> TableBanquettes(const TProfil &profil)
{
    const PolyligneFront front = PolyligneDuFront(profil);
    const double longueur = profil.LongueurForee;
    std::vector<BanquetteAProfondeur> table;
    if (!front.mesurable() || !(longueur > 0))
        return table;
    // Checked before the loop, since the number of rows grows with the length.
    VerifieLongueurForee(profil, longueur);
    const AxeTrou axe = AxeDuTrou(profil);
    // Depths as multiples of the step, so no rounding error builds up down the hole.
    const int pas = static_cast<int>(std::floor(longueur / PasTableBanquettes));
    // A length of 1.2 gives rows at 0, 0.5 and 1.0, then the closing row at 1.2; a length of 1.0
    // ends on its last step.
    for (int k = 0; k <= pas; ++k)
        table.push_back({k * PasTableBanquettes, Banquette(axe, front, k * PasTableBanquettes)});
    if (pas * PasTableBanquettes < longueur)
        table.push_back({longueur, Banquette(axe, front, longueur)});
    return table;
}

} // namespace talvex
