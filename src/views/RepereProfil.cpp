/*
 * Turns distances and elevations of one profile into pixels. The constructor keeps the lowest
 * corner of the extents and the smaller of the two axis scales, so that both extents fit.
 */
#include "views/RepereProfil.h"

#include "views/EtenduesProfil.h"
#include "views/Pixel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace talvex
{

namespace
{

constexpr double cote = 500; // pixels spanned by the larger extent
constexpr int gauche = 100;
constexpr int bas = 600;

double EchelleAxe(double min, double max)
{
    // A flat extent would divide by zero. It gets 500 pixels per metre, which the other axis
    // overrides as soon as it spans more than 1 m.
    return max == min ? cote : cote / (max - min);
}

} // namespace

RepereProfil::RepereProfil(const TProfil &profil)
{
    const EtenduesProfil e = EtenduesDuProfil(profil);
    Dmin_ = e.Dmin;
    Zmin_ = e.Zmin;
    echelle_ = std::min(EchelleAxe(e.Dmin, e.Dmax), EchelleAxe(e.Zmin, e.Zmax));
}

int RepereProfil::x(double d) const
{
    return PixelBorne((d - Dmin_) * echelle_) + gauche;
}

int RepereProfil::y(double z) const
{
    return bas - PixelBorne((z - Zmin_) * echelle_);
}

std::optional<int> RepereProfil::xExact(double d) const
{
    // Tested as a double, where NaN and values too large for an int still show.
    const double pixel = std::nearbyint((d - Dmin_) * echelle_) + gauche;
    if (!std::isfinite(pixel) || pixel < std::numeric_limits<int>::min() ||
        pixel > std::numeric_limits<int>::max())
        return std::nullopt;
    return x(d);
}

} // namespace talvex
