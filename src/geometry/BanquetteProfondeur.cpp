/*
 * Measures the burden at one depth from the axis point to the nearest point of the face polyline.
 */
#include "geometry/BanquetteProfondeur.h"

#include "geometry/AxeTrou.h"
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
    // The square root carries no sign: 2 m becomes -2 when DevantLeFront holds for the nearest
    // face point.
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

} // namespace talvex
