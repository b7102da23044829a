#include "geometry/AlignementPied.h"

#include "geometry/GeometrieTrou.h"

namespace talvex
{

namespace
{

// This walk alone counts a point at X = Y = 0 with a height as a face point.
bool EmplacementVide(const TPoint &p)
{
    return p.X == 0 && p.Y == 0 && p.Z == 0;
}

} // namespace

bool AlignementPied(TProfil &profil)
{
    int k = 2;
    while (k <= CapaciteListe && !EmplacementVide(profil.PointsFront[k]))
        ++k;
    const int n = k - 1;
    if (n < 3)
        return false;
    profil.PointsFront[n].X = profil.PointsFront[n - 1].X;
    profil.PointsFront[n].Y = profil.PointsFront[n - 1].Y;
    CalculPointTrou(profil.AngleHorizontal, profil);
    return true;
}

} // namespace talvex
