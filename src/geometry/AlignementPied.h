#pragma once

#include "model/Releve.h"

namespace talvex
{

// Puts the lowest face point plumb below the one above it and recomputes the hole
// points; profiles with fewer than three face points are left alone. Returns whether
// the profile changed.
bool AlignementPied(TProfil &profil);

} // namespace talvex
