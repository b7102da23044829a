#include "geometry/SegmentsPlusProches.h"

#include <algorithm>

namespace talvex
{

namespace
{

double Borne(double v)
{
    return std::clamp(v, 0.0, 1.0);
}

PaireProche Paire(Vecteur3 p0, Vecteur3 d1, Vecteur3 q0, Vecteur3 d2, double s, double u)
{
    return {s, u, Norme2((p0 + s * d1) - (q0 + u * d2))};
}

} // namespace

// Minimises |p0 + s d1 - q0 - u d2|^2 over the unit square: the unconstrained optimum
// in s, clamped, then u from s, clamped, then s again from the clamped u.
PaireProche SegmentsPlusProches(Vecteur3 p0, Vecteur3 p1, Vecteur3 q0, Vecteur3 q1)
{
    const Vecteur3 d1 = p1 - p0;
    const Vecteur3 d2 = q1 - q0;
    const Vecteur3 r = p0 - q0;
    const double a = Norme2(d1);
    const double e = Norme2(d2);
    const double f = Scalaire(d2, r);
    if (a == 0 && e == 0)
        return Paire(p0, d1, q0, d2, 0, 0);
    if (a == 0)
        return Paire(p0, d1, q0, d2, 0, Borne(f / e));
    const double c = Scalaire(d1, r);
    if (e == 0)
        return Paire(p0, d1, q0, d2, Borne(-c / a), 0);
    const double b = Scalaire(d1, d2);
    const double denominateur = a * e - b * b;
    double s = denominateur > 0 ? Borne((b * f - c * e) / denominateur) : 0.0;
    double u = (b * s + f) / e;
    if (u < 0) {
        u = 0;
        s = Borne(-c / a);
    } else if (u > 1) {
        u = 1;
        s = Borne((b - c) / a);
    }
    return Paire(p0, d1, q0, d2, s, u);
}

} // namespace talvex
