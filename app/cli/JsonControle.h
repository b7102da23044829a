#pragma once

#include "geometry/ControleBanquettes.h"

#include <QByteArray>

#include <vector>

namespace talvex
{

// The burden check as one JSON object {"trous": [...]}: one row per hole with the in-plane
// and the 3-D figures, numbers in full precision, null where there is none.
QByteArray JsonControle(const std::vector<LigneControle> &lignes);

} // namespace talvex
