#include "geometry/FaceSuivie.h"

#include "geometry/DistanceFace.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

// Kept clear of the bounds by this much, so that the figure left out, rounded, could not
// have passed the floor either.
constexpr double Marge = 1e-9;

} // namespace

double FaceSuivie::distance(Vecteur3 point)
{
    const PlusPresFace plus = DistanceALaFace(point, surface_, voisinPoint_);
    voisinPoint_ = plus.triangle;
    return plus.distance;
}

std::optional<double> FaceSuivie::majorant(Vecteur3 point) const
{
    if (voisinPoint_ < 0)
        return std::nullopt;
    return DistanceAuTriangle(point, surface_.triangle(voisinPoint_));
}

double FaceSuivie::distanceAuMoins(Vecteur3 point, double plancher)
{
    if (const auto haut = majorant(point); haut && *haut <= plancher)
        return plancher;
    return std::max(plancher, distance(point));
}

double FaceSuivie::ecartAuMoins(Vecteur3 point, double banquette, double plancher)
{
    // No farther than the neighbour, the distance can pass B + plancher only if that does;
    // then it passes B - plancher only with a triangle within that reach.
    const auto haut = majorant(point);
    if (!haut || *haut - banquette > plancher - Marge)
        return std::max(plancher, std::abs(distance(point) - banquette));
    const double bas = banquette - plancher + Marge;
    if (!(bas > 0))
        return plancher;
    const PlusPresFace pres = DistanceALaFace(point, surface_, voisinPoint_, bas);
    if (pres.triangle < 0)
        return plancher;
    voisinPoint_ = pres.triangle;
    return std::max(plancher, std::abs(pres.distance - banquette));
}

std::optional<BanquetteMinimale3D> FaceSuivie::minimum(const TraceTrou &partie, double assez)
{
    auto minimum = CalculBanquetteMinimale3D(partie, surface_, voisinMinimum_, assez);
    if (minimum && minimum->triangle >= 0)
        voisinMinimum_ = minimum->triangle;
    return minimum;
}

} // namespace talvex
