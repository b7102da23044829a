#include "geometry/BorneTangente.h"

#include "geometry/EcartAuSegment.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

double BorneTangente(Vecteur3 p0, Vecteur3 p1, const TriangleFace &t)
{
    const Vecteur3 c = t.centre();
    const Vecteur3 ecart = EcartAuSegment(p0, p1, c);
    const double d = std::sqrt(Norme2(ecart));
    if (!(d > 0))
        return -1;
    // The slope of the distance at the centre, along which the corners are measured.
    const Vecteur3 pente = (1 / d) * ecart;
    return d +
           std::min({Scalaire(pente, t.a - c), Scalaire(pente, t.b - c), Scalaire(pente, t.c - c)});
}

} // namespace talvex
