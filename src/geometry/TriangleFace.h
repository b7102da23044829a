#pragma once

#include "geometry/Boite.h"
#include "geometry/Vecteur3.h"

namespace talvex
{

// One piece of the face surface. A face line of a profile that has no neighbour to
// make a strip with is held as segments: a triangle whose last two corners coincide.
struct TriangleFace {
    Vecteur3 a;
    Vecteur3 b;
    Vecteur3 c;

    Vecteur3 normale() const { return Vectoriel(b - a, c - a); }
    Vecteur3 centre() const { return (1.0 / 3) * (a + b + c); }
    Boite boite() const
    {
        Boite boite;
        boite.ajoute(a);
        boite.ajoute(b);
        boite.ajoute(c);
        return boite;
    }
};

} // namespace talvex
