/*
 * Places a profile's points in the plane of its drawing, as a horizontal distance and an
 * elevation.
 */
#include "views/GeometrieVue.h"

#include "geometry/Angles.h"
#include "geometry/MesuresTir.h"

#include <cmath>

namespace talvex
{

PointPlan EnPlan(const TPoint &p)
{
    return {DistanceOrigine(p), p.Z};
}

// With an Inclinaison of 30 and a length of 10 m, the bottom lies 5 m nearer and 8.66 m lower than
// the head.
PointPlan FondTrou(const TProfil &profil)
{
    const double inclinaison = EnRadians(profil.Inclinaison);
    const double longueur = LongueurForeeEffective(profil);
    return {DistanceOrigine(profil.TeteTrou) - std::sin(inclinaison) * longueur,
            profil.TeteTrou.Z - std::cos(inclinaison) * longueur};
}

double EcartHorizontal(const TProfil &profil, int i)
{
    const TPoint &trou = profil.PointsTrou[i];
    const TPoint &front = profil.PointsFront[i];
    return std::sqrt((trou.X - front.X) * (trou.X - front.X) +
                     (trou.Y - front.Y) * (trou.Y - front.Y));
}

// Hole at 20 m, face at 15 m, gap of 6 m: the face goes to 14 m.
double PositionFront(const TProfil &profil, int i)
{
    const double trou = DistanceOrigine(profil.PointsTrou[i]);
    const double ecart = EcartHorizontal(profil, i);
    return trou > DistanceOrigine(profil.PointsFront[i]) ? trou - ecart : trou + ecart;
}

} // namespace talvex
