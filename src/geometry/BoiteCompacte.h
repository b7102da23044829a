#pragma once

#include "geometry/Boite.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace talvex
{

// A box held in single precision, rounded outwards: half the memory of a Boite for each of the
// millions of triangles of a scanned face, and still holding what it was made from, so that a
// search bounded by it skips nothing it must see.
class BoiteCompacte
{
public:
    explicit BoiteCompacte(const Boite &b)
        : bas_{Bas(b.bas.x), Bas(b.bas.y), Bas(b.bas.z)}, haut_{Haut(b.haut.x), Haut(b.haut.y),
                                                                Haut(b.haut.z)}
    {
    }

    Boite boite() const
    {
        Boite b;
        b.bas = {bas_[0], bas_[1], bas_[2]};
        b.haut = {haut_[0], haut_[1], haut_[2]};
        return b;
    }

private:
    static constexpr float Infini = std::numeric_limits<float>::infinity();
    static double DansLesFlottants(double v)
    {
        constexpr double plus = std::numeric_limits<float>::max();
        return std::clamp(v, -plus, plus);
    }
    static float Bas(double v)
    {
        const auto f = static_cast<float>(DansLesFlottants(v));
        return f > v ? std::nextafter(f, -Infini) : f;
    }
    static float Haut(double v)
    {
        const auto f = static_cast<float>(DansLesFlottants(v));
        return f < v ? std::nextafter(f, Infini) : f;
    }

    float bas_[3];
    float haut_[3];
};

} // namespace talvex
