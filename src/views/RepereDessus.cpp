/*
 * Works out one scale for both axes from the extents of the front and the extra points, then maps
 * metres to pixels with it.
 */
#include "views/RepereDessus.h"

#include "views/FrontDessus.h"
#include "views/Pixel.h"

#include <algorithm>

namespace talvex
{

namespace
{

constexpr double cote = 500;

// An axis without extent gets 500 rather than a division by zero.
double EchelleAxe(double min, double max)
{
    return max == min ? cote : cote / (max - min);
}

} // namespace

RepereDessus::RepereDessus(const TReleve &releve, int numfront, const std::vector<TPoint> &autres)
{
    EtenduesFront e = EtenduesDuFront(releve, numfront);
    for (const TPoint &p : autres) {
        e.Xmin = std::min(e.Xmin, p.X);
        e.Xmax = std::max(e.Xmax, p.X);
        e.Ymin = std::min(e.Ymin, p.Y);
        e.Ymax = std::max(e.Ymax, p.Y);
    }
    Xmin_ = e.Xmin;
    Ymin_ = e.Ymin;
    // Extents of 40 m in X and 100 m in Y give 12.5 and 5, so 5 is kept.
    const double ex = EchelleAxe(e.Xmin, e.Xmax);
    const double ey = EchelleAxe(e.Ymin, e.Ymax);
    // A front longer than 500 m across Y is drawn at the X scale, even if it overflows.
    echelle_ = ey >= 1 ? std::min(ex, ey) : ex;
}

// Subtracting turns Y leftwards: at scale 5, 10 m beyond Ymin_ falls 50 pixels left of the column.
int RepereDessus::x(const TPoint &p, int colonne) const
{
    return colonne - PixelBorne((p.Y - Ymin_) * echelle_);
}

int RepereDessus::y(const TPoint &p) const
{
    return 600 - PixelBorne((p.X - Xmin_) * echelle_);
}

} // namespace talvex
