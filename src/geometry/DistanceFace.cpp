#include "geometry/DistanceFace.h"

#include "geometry/PointTrianglePlusProche.h"
#include "geometry/SegmentTrianglePlusProches.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace talvex
{

double DistanceALaFace(Vecteur3 point, const SurfaceFront &surface)
{
    Boite zone;
    zone.ajoute(point);
    double meilleure2 = std::numeric_limits<double>::infinity();
    surface.parcours(zone, meilleure2, [&](const TriangleFace &t) {
        // A face line alone is held as degenerate triangles: a point is a segment of no
        // length to it.
        const double d2 = Norme2(t.normale()) > 0
                              ? Norme2(PointTrianglePlusProche(point, t) - point)
                              : SegmentTrianglePlusProches(point, point, t).distance2;
        meilleure2 = std::min(meilleure2, d2);
    });
    return std::sqrt(meilleure2);
}

} // namespace talvex
