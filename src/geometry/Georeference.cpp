/*
 * Moves points between the survey's frame and the site's grid by one rotation about the vertical
 * and one shift, and folds bearings into a single turn.
 */
#include "geometry/Georeference.h"

#include "geometry/Angles.h"

#include <cmath>

namespace talvex
{

Vecteur3 Georeference::site(Vecteur3 point) const
{
    const double b = EnRadians(gisement);
    return {est + point.x * std::sin(b) - point.y * std::cos(b),
            nord + point.x * std::cos(b) + point.y * std::sin(b), altitude + point.z};
}

Vecteur3 Georeference::instrument(Vecteur3 site) const
{
    // The shift comes off before the rotation is undone, the reverse of the order in site();
    // swapped, the station's own coordinates would be rotated too.
    const double b = EnRadians(gisement);
    const double e = site.x - est;
    const double n = site.y - nord;
    return {e * std::sin(b) + n * std::cos(b), n * std::sin(b) - e * std::cos(b),
            site.z - altitude};
}

double Georeference::azimut(double angleHorizontal) const
{
    return DegresNormalises(gisement + angleHorizontal);
}

Georeference GeoreferenceDe(const ParametresTir &p)
{
    return {p.est.value_or(0), p.nord.value_or(0), p.altitude.value_or(0), p.gisement.value_or(0),
            p.georeference()};
}

double DegresNormalises(double degres)
{
    // fmod keeps the sign of its argument: -30 stays -30 and becomes 330, while 725 gives 5.
    const double r = std::fmod(degres, 360.0);
    const double n = r < 0 ? r + 360 : r;
    // A tiny negative angle comes back as 360 once added.
    return n >= 360 ? 0 : n;
}

} // namespace talvex
