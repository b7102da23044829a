#include "views/EtenduesProfil.h"

#include "model/Parcours.h"
#include "views/GeometrieVue.h"

namespace talvex
{

void EtenduesProfil::elargit(double d, double z)
{
    // Each bound is tested on its own: the first value may lower Dmin and raise Dmax.
    if (d < Dmin)
        Dmin = d;
    if (d > Dmax)
        Dmax = d;
    if (z < Zmin)
        Zmin = z;
    if (z > Zmax)
        Zmax = z;
}

EtenduesProfil EtenduesDuProfil(const TProfil &profil)
{
    EtenduesProfil e;
    const PointPlan tete = EnPlan(profil.TeteTrou);
    const PointPlan fond = FondTrou(profil);
    e.elargit(tete.d, tete.z);
    e.elargit(fond.d, fond.z);
    const int n = DernierPoint(profil.PointsFront);
    for (int i = 1; i <= n; ++i) {
        for (const TPoint *p : {&profil.PointsFront[i], &profil.PointsTrou[i]}) {
            const PointPlan plan = EnPlan(*p);
            e.elargit(plan.d, plan.z);
        }
    }
    return e;
}

} // namespace talvex
