/*
 * Converts degrees to radians; 180 gives pi.
 */
#pragma once

#include <numbers>

namespace talvex
{

inline double EnRadians(double degres)
{
    return degres / 180 * std::numbers::pi;
}

} // namespace talvex
