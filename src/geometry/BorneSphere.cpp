#include "geometry/BorneSphere.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

double BorneSphere(Vecteur3 p0, Vecteur3 p1, const TriangleFace &t)
{
    const Vecteur3 c = t.centre();
    const double r = std::sqrt(std::max({Norme2(t.a - c), Norme2(t.b - c), Norme2(t.c - c)}));
    const Vecteur3 u = p1 - p0;
    const double l2 = Norme2(u);
    const double s = l2 > 0 ? std::clamp(Scalaire(c - p0, u) / l2, 0.0, 1.0) : 0.0;
    return std::sqrt(Norme2(c - (p0 + s * u))) - r;
}

} // namespace talvex
