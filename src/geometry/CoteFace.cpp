#include "geometry/CoteFace.h"

#include "geometry/BorneSphere.h"
#include "geometry/SegmentTrianglePlusProches.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

// The ray is walked out in pieces about this long, so that each piece's box stays small;
// never in more than MorceauxMaximum, so that a far face costs no more than a near one.
constexpr double LongueurMorceau = 2.0;
constexpr int MorceauxMaximum = 4096;
// Nearer than a nanometre, the ray meets the face: the first and last holes of a front cast
// their ray in the plane of the face line that edges the surface, which an exact crossing
// test would find or miss by rounding.
constexpr double Contact2 = 1e-18;

// The horizontal distance from the vertical beyond which the ray leaves the surface's box.
double PorteeBoite(const Boite &b)
{
    const double x = std::max(std::abs(b.bas.x), std::abs(b.haut.x));
    const double y = std::max(std::abs(b.bas.y), std::abs(b.haut.y));
    return std::hypot(x, y);
}

} // namespace

std::optional<bool> DansLAir(Vecteur3 point, const SurfaceFront &surface)
{
    const double rayon = std::hypot(point.x, point.y);
    if (surface.vide() || !(rayon > 0) || !std::isfinite(rayon))
        return std::nullopt;
    const Vecteur3 direction{point.x / rayon, point.y / rayon, 0};
    const double portee = PorteeBoite(surface.etendue());
    if (!std::isfinite(portee))
        return std::nullopt;
    const int morceaux = static_cast<int>(
        std::clamp(std::ceil(portee / LongueurMorceau), 1.0, 1.0 * MorceauxMaximum));
    for (int k = 0; k < morceaux; ++k) {
        const double debut = portee * k / morceaux;
        const double fin = portee * (k + 1) / morceaux;
        const Vecteur3 a{direction.x * debut, direction.y * debut, point.z};
        const Vecteur3 b{direction.x * fin, direction.y * fin, point.z};
        Boite zone;
        zone.ajoute(a);
        zone.ajoute(b);
        std::optional<double> premiere;
        surface.parcours(zone, Contact2, [&](const TriangleFace &t) {
            // Only a triangle whose sphere the ray enters can touch it (with a margin over
            // rounding): the exact test costs far more.
            if (BorneSphere(a, b, t) > 1e-9)
                return;
            const ContactSegmentTriangle c = SegmentTrianglePlusProches(a, b, t);
            if (c.distance2 <= Contact2 && (!premiere || c.s < *premiere))
                premiere = c.s;
        });
        if (premiere)
            return debut + *premiere * (fin - debut) > rayon;
    }
    return std::nullopt;
}

} // namespace talvex
