#pragma once

#include "geometry/Vecteur3.h"

#include <algorithm>
#include <limits>

namespace talvex
{

// An axis-aligned box; empty until a point is added.
struct Boite {
    Vecteur3 bas{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                 std::numeric_limits<double>::infinity()};
    Vecteur3 haut{-std::numeric_limits<double>::infinity(),
                  -std::numeric_limits<double>::infinity(),
                  -std::numeric_limits<double>::infinity()};

    void ajoute(Vecteur3 p)
    {
        bas = {std::min(bas.x, p.x), std::min(bas.y, p.y), std::min(bas.z, p.z)};
        haut = {std::max(haut.x, p.x), std::max(haut.y, p.y), std::max(haut.z, p.z)};
    }
    void ajoute(const Boite &b)
    {
        ajoute(b.bas);
        ajoute(b.haut);
    }

    bool operator==(const Boite &) const = default;
};

// The squared distance between two boxes: a lower bound of the distance between anything
// inside each. 0 when they touch or overlap.
inline double Distance2(const Boite &u, const Boite &v)
{
    auto ecart = [](double bas1, double haut1, double bas2, double haut2) {
        return std::max({0.0, bas1 - haut2, bas2 - haut1});
    };
    const double dx = ecart(u.bas.x, u.haut.x, v.bas.x, v.haut.x);
    const double dy = ecart(u.bas.y, u.haut.y, v.bas.y, v.haut.y);
    const double dz = ecart(u.bas.z, u.haut.z, v.bas.z, v.haut.z);
    return dx * dx + dy * dy + dz * dz;
}

} // namespace talvex
