/*
 * Builds a hole's axis from its head and two angles.
 */
#include "geometry/AxeTrou.h"

#include "geometry/Angles.h"

#include <cmath>

namespace talvex
{

AxeTrou AxeDuTrou(const TProfil &profil)
{
    return AxeDuTrou(profil.TeteTrou, profil.Inclinaison, profil.AngleHorizontal);
}

AxeTrou AxeDuTrou(const TPoint &tete, int inclinaison, double angleHorizontal)
{
    const double i = EnRadians(inclinaison);
    const double a = EnRadians(angleHorizontal);
    // Inclination 0 gives (0, 0, -1), plumb down; the squares sum to 1 at any angles, so nothing
    // needs normalising.
    const Vecteur3 direction{-std::sin(i) * std::cos(a), std::sin(i) * std::sin(a), -std::cos(i)};
    return {VersVecteur(tete), direction};
}

} // namespace talvex
