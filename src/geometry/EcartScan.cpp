/*
 * Sums up how far a profile's face points lie from a surface, by sorting their distances and
 * reading off the median and the largest.
 */
#include "geometry/EcartScan.h"

#include "geometry/DistanceFace.h"
#include "model/Parcours.h"

#include <algorithm>

namespace talvex
{

std::optional<EcartScan> EcartProfilScan(const TProfil &profil, const SurfaceFront &surface)
{
    const int n = DernierPoint(profil.PointsFront);
    if (n < 1 || surface.vide())
        return std::nullopt;
    std::vector<double> d;
    for (int i = 1; i <= n; ++i)
        d.push_back(DistanceALaFace(VersVecteur(profil.PointsFront[i]), surface));
    std::sort(d.begin(), d.end());
    const size_t m = d.size() / 2;
    // Distances 0.1, 0.2, 0.4, 0.9 give m = 2 and a median of 0.3.
    const double mediane = d.size() % 2 ? d[m] : 0.5 * (d[m - 1] + d[m]);
    return EcartScan{mediane, d.back()};
}

} // namespace talvex
