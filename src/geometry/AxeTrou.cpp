/*
 * Builds a hole's axis from its head and its two angles.
 */
#include "geometry/AxeTrou.h"

#include "geometry/Angles.h"

#include <cmath>

namespace talvex
{

AxeTrou AxeDuTrou(const TProfil &profil)
{
    const double i = EnRadians(profil.Inclinaison);
    const double a = EnRadians(profil.AngleHorizontal);
    // Inclination 0 gives (0, 0, -1), straight down.
    const Vecteur3 direction{-std::sin(i) * std::cos(a), std::sin(i) * std::sin(a), -std::cos(i)};
    return {VersVecteur(profil.TeteTrou), direction};
}

} // namespace talvex
