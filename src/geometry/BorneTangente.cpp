#include "geometry/BorneTangente.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

double BorneTangente(Vecteur3 p0, Vecteur3 p1, const TriangleFace &t)
{
    const Vecteur3 c = t.centre();
    const Vecteur3 u = p1 - p0;
    const double l2 = Norme2(u);
    const double s = l2 > 0 ? std::clamp(Scalaire(c - p0, u) / l2, 0.0, 1.0) : 0.0;
    const Vecteur3 ecart = c - (p0 + s * u);
    const double d = std::sqrt(Norme2(ecart));
    if (!(d > 0))
        return -1;
    // The slope of the distance at the centre, along which the corners are measured.
    const Vecteur3 pente = (1 / d) * ecart;
    return d +
           std::min({Scalaire(pente, t.a - c), Scalaire(pente, t.b - c), Scalaire(pente, t.c - c)});
}

} // namespace talvex
