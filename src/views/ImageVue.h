#pragma once

#include "canvas/Canvas.h"
#include "format/FormatSettings.h"
#include "geometry/Forages.h"
#include "model/Releve.h"
#include "views/DessinSequenceDessus.h"
#include "views/DetailsProfil.h"

#include <vector>

namespace talvex
{

// The pictures the window shows, drawn by one sequence for the window and the companion.

// A profile chosen: its view, the details' red hole, then the hole's track when it has one.
DonneesProfil DessineImageProfil(Canvas &canvas, const TProfil &profil, double banquettePrevue,
                                 const Forages &forages, const FormatSettings &f);

// The top view of front `front`: the front on a scale that takes in the holes behind it, the
// tracks of its holes, then those holes and their times.
void DessineImageDessus(Canvas &canvas, const TReleve &releve, int front, const Forages &forages,
                        const std::vector<TrouDessus> &trous, const FormatSettings &f);

} // namespace talvex
