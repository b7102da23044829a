#pragma once

#include "format/FormatSettings.h"
#include "geometry/ContexteTir.h"
#include "scene3d/CouleurRetard.h"
#include "scene3d/Scene3D.h"
#include "tir/SequenceTir.h"

#include <vector>

namespace talvex
{

// The sequences of `fronts`, each fired on its own. A blast whose sequence cannot be worked
// out (no diameter or explosive density, a faulty per-hole time) throws ErreurConversion
// saying so with the reason.
std::vector<SequenceTir> SequencesScene(const ContexteTir &contexte,
                                        const std::vector<int> &fronts);

// From the first deck fired to the last of every sequence; 0 to 0 without a deck.
PlageRetards PlageDesRetards(const std::vector<SequenceTir> &sequences);

// Every hole of `sequence` (the front's and the rows behind it) with each deck in the colour
// of its firing time, the rest of the hole in its kind's colour, its number and first time
// above its head, and a purple line through the heads in firing order.
void AjouteTrousSequence(Scene3D &scene, const ContexteTir &contexte, const SequenceTir &sequence,
                         PlageRetards plage, const FormatSettings &f);

} // namespace talvex
