/*
 * Turns survey points into the Y-up axes of the export formats, local or on the site's grid, and
 * screen colours into linear light.
 */
#include "rapports/RepereExport3D.h"

#include "geometry/Angles.h"

#include <cmath>

namespace talvex
{

Vecteur3 VersYHaut(Vecteur3 p)
{
    return {p.x, p.z, -p.y};
}

Vecteur3 VersSiteYHaut(const Georeference &g, Vecteur3 p)
{
    const Vecteur3 site = g.site(p);
    return {site.x, site.z, -site.y};
}

std::array<double, 16> MatriceSite(const Georeference &g)
{
    const double b = EnRadians(g.gisement);
    const double s = std::sin(b);
    const double c = std::cos(b);
    // With gisement at 90 degrees, s is 1 and c is 0: the turn vanishes and only the translation
    // remains.
    return {s, 0, -c, 0, 0, 1, 0, 0, c, 0, s, 0, g.est, g.altitude, -g.nord, 1};
}

double CanalLineaire(int canal)
{
    const double c = canal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

} // namespace talvex
