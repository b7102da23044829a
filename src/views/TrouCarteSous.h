#pragma once

#include "views/CarteBanquettes.h"

#include <QPoint>

#include <vector>

namespace talvex
{

// The hole of the map drawn nearest to `point`, within a few pixels of its charged part or
// of its number above it; null when the click is on none.
const TrouCarte *TrouCarteSous(const std::vector<TrouCarte> &trous, QPoint point);

} // namespace talvex
