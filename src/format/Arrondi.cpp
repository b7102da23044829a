/*
 * Rounds and clamps while still in double, because casting a double beyond the int range is
 * undefined; NaN, which the clamp would let through, becomes 0 first.
 */
#include "format/Arrondi.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace talvex
{

int Round(double valeur)
{
    if (std::isnan(valeur))
        return 0;
    const double r = std::nearbyint(valeur); // default rounding mode: half to even
    constexpr double bas = std::numeric_limits<int>::min();
    constexpr double haut = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(r, bas, haut));
}

} // namespace talvex
