/*
 * Finds the hole under a click: the distance is taken to the polyline of each hole and to the
 * upright segment leading to its number, and the smallest one within the tolerance wins.
 */
#include "views/TrouCarteSous.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace talvex
{

namespace
{

// Pixels a click may miss a hole by: about the width of its number.
constexpr double Tolerance = 8;

double DistanceSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double longueur2 = QPointF::dotProduct(ab, ab);
    // Clamping keeps the nearest point between a and b; a segment of zero length gives t = 0,
    // hence the distance to a.
    const double t =
        longueur2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / longueur2, 0.0, 1.0) : 0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

double Distance(const TrouCarte &trou, QPointF p)
{
    // Stays infinite for a hole without points, which can then never be picked.
    double d = std::numeric_limits<double>::infinity();
    const std::vector<QPoint> &v = trou.points;
    for (size_t k = 0; k + 1 < v.size(); ++k)
        d = std::min(d, DistanceSegment(p, v[k], v[k + 1]));
    if (!v.empty())
        d = std::min(d,
                     DistanceSegment(p, v.front(), v.front() - QPoint(0, TrouCarte::HautNumero)));
    return d;
}

} // namespace

const TrouCarte *TrouCarteSous(const std::vector<TrouCarte> &trous, QPoint point)
{
    const TrouCarte *plusProche = nullptr;
    double meilleure = Tolerance;
    for (const TrouCarte &trou : trous) {
        const double d = Distance(trou, point);
        // A hole exactly 8 pixels away still counts, and between equals the later one wins.
        if (d <= meilleure) {
            meilleure = d;
            plusProche = &trou;
        }
    }
    return plusProche;
}

} // namespace talvex
