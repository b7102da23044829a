#pragma once

#include "model/Releve.h"

#include <vector>

namespace talvex
{

// Metres to paint-box pixels for the top view of one front: X grows upwards, Y to the
// left, the corner (Xmin, Ymin) at (600, 600).
class RepereDessus
{
public:
    // Columns of the three layers; the 2-pixel shifts keep the lines from covering each other.
    static constexpr int ColonneTrous = 600;
    static constexpr int ColonneFront = 598;
    static constexpr int ColonnePremiers = 602;

    // Extents of the hole and face points of the front's profiles (face walk); hole heads
    // do not take part. `autres` widens them: the holes drilled behind the front.
    RepereDessus(const TReleve &releve, int numfront, const std::vector<TPoint> &autres = {});

    double echelle() const { return echelle_; }
    int x(const TPoint &p, int colonne) const;
    int y(const TPoint &p) const;

private:
    double Xmin_ = 1000;
    double Ymin_ = 1000;
    double echelle_ = 0;
};

} // namespace talvex
