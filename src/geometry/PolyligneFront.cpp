/*
 * Copies a profile's face points into a zero-based polyline and finds the point on it nearest to a
 * given place by trying each segment.
 */
#include "geometry/PolyligneFront.h"

#include "model/Parcours.h"

#include <algorithm>

namespace talvex
{

PolyligneFront PolyligneDuFront(const TProfil &profil)
{
    PolyligneFront front;
    front.nombre = DernierPoint(profil.PointsFront);
    for (int i = 1; i <= front.nombre; ++i)
        front.sommets[static_cast<size_t>(i - 1)] = VersVecteur(profil.PointsFront[i]);
    return front;
}

PointFrontProche PointFrontLePlusProche(const PolyligneFront &front, Vecteur3 p)
{
    // The first vertex is the starting candidate, so a polyline of one point still gives an
    // answer.
    PointFrontProche meilleur{front.sommets[0], Norme2(p - front.sommets[0])};
    for (int j = 0; j + 1 < front.nombre; ++j) {
        const Vecteur3 a = front.sommets[static_cast<size_t>(j)];
        const Vecteur3 e = front.sommets[static_cast<size_t>(j + 1)] - a;
        const double longueur2 = Norme2(e);
        const double lambda =
            longueur2 > 0 ? std::clamp(Scalaire(p - a, e) / longueur2, 0.0, 1.0) : 0.0;
        const Vecteur3 q = a + lambda * e;
        const double d2 = Norme2(p - q);
        if (d2 < meilleur.distance2)
            meilleur = {q, d2};
    }
    return meilleur;
}

bool DevantLeFront(Vecteur3 pointFront, Vecteur3 pointTrou)
{
    return DistanceOrigine2(pointFront) >= DistanceOrigine2(pointTrou);
}

} // namespace talvex
