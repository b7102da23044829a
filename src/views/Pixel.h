#pragma once

#include "format/Arrondi.h"

#include <algorithm>

namespace talvex
{

// A rounded pixel coordinate kept far inside the int range, so that the small offsets the
// drawings add (labels, circles) cannot overflow on a wild survey.
inline int PixelBorne(double valeur)
{
    constexpr int borne = 1 << 30;
    return std::clamp(Round(valeur), -borne, borne);
}

} // namespace talvex
