#include "geometry/DistanceFace.h"

#include "geometry/PointTrianglePlusProche.h"
#include "geometry/SegmentTrianglePlusProches.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace talvex
{

namespace
{

double Distance2(Vecteur3 point, const TriangleFace &t)
{
    // A face line alone is held as degenerate triangles: a point is a segment of no length to it.
    return Norme2(t.normale()) > 0 ? Norme2(PointTrianglePlusProche(point, t) - point)
                                   : SegmentTrianglePlusProches(point, point, t).distance2;
}

} // namespace

double DistanceAuTriangle(Vecteur3 point, const TriangleFace &triangle)
{
    return std::sqrt(Distance2(point, triangle));
}

double DistanceALaFace(Vecteur3 point, const SurfaceFront &surface)
{
    return DistanceALaFace(point, surface, -1).distance;
}

PlusPresFace DistanceALaFace(Vecteur3 point, const SurfaceFront &surface, int voisin, double portee)
{
    Boite zone;
    zone.ajoute(point);
    double meilleure2 = std::numeric_limits<double>::infinity();
    PlusPresFace resultat;
    // The search goes no farther than the best so far, the neighbour or the reach, whichever
    // is nearest.
    double borne2 = portee * portee;
    if (voisin >= 0)
        borne2 = std::min(borne2, Distance2(point, surface.triangle(voisin)));
    surface.parcoursIndexe(zone, borne2, [&](int i, const TriangleFace &t) {
        // A triangle whose box is within reach may itself be out of it.
        const double d2 = Distance2(point, t);
        if (d2 <= borne2 && d2 < meilleure2) {
            meilleure2 = d2;
            resultat.triangle = i;
            borne2 = std::min(borne2, d2);
        }
    });
    resultat.distance = std::sqrt(meilleure2);
    return resultat;
}

} // namespace talvex
