#pragma once

#include "geometry/BanquetteMinimale3D.h"
#include "geometry/SurfaceFront.h"
#include "geometry/TraceTrou.h"
#include "geometry/Vecteur3.h"

#include <limits>
#include <optional>

namespace talvex
{

// The face as one hole's design searches it, hundreds of times as the hole moves by a tenth,
// a degree or half a metre down. The hole moves little from one search to the next, so the
// triangle found nearest last bounds the next search from the start: the one nearest the
// charged part for its least burden, the one nearest the point asked last for a point's. The
// figures are those of DistanceALaFace and CalculBanquetteMinimale3D, to the bit.
class FaceSuivie
{
public:
    explicit FaceSuivie(const SurfaceFront &surface) : surface_(surface) {}

    const SurfaceFront &surface() const { return surface_; }

    double distance(Vecteur3 point);
    // max(plancher, distance(point)), without a search when the neighbour is no farther.
    double distanceAuMoins(Vecteur3 point, double plancher);
    // max(plancher, |distance(point) - banquette|), without a search, or with a short one,
    // when the distance cannot be farther from `banquette` than `plancher`.
    double ecartAuMoins(Vecteur3 point, double banquette, double plancher);

    // A least burden of `assez` or more may be given as `assez` (CalculBanquetteMinimale3D).
    std::optional<BanquetteMinimale3D>
    minimum(const TraceTrou &partie, double assez = std::numeric_limits<double>::infinity());

private:
    // The distance to the last triangle found near a point: no less than the point's own.
    std::optional<double> majorant(Vecteur3 point) const;

    const SurfaceFront &surface_;
    int voisinMinimum_ = -1;
    int voisinPoint_ = -1;
};

} // namespace talvex
