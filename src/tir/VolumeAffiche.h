#pragma once

#include "model/Releve.h"

#include <optional>

namespace talvex
{

// The volume of a hole as its details show it: with its effective drilled length and the
// subdrilling taken back from its one-decimal text. None when the face has fewer than two
// points, where the measures read empty slots and mean nothing.
std::optional<double> VolumeAffiche(const TProfil &profil);

} // namespace talvex
