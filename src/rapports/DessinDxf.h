#pragma once

#include "rapports/PlanForation.h"

#include <QByteArray>

namespace talvex
{

// The plan as an ASCII drawing of the oldest widespread DXF version (AutoCAD R12, which every
// reader takes; Windows-1252, CR LF), in site coordinates, on five layers:
// - FACE: each triangle of the face a 3DFACE, coloured as the burden map colours it: 1 (red)
//   below the threshold, 3 (green) in the band, 5 (blue) above; 6 for a distance that is not
//   a finite number, 9 (silver) on a front with no charged hole;
// - TROUS: each hole from its head to its drilled length, a 3-D POLYLINE;
// - CHARGES: each charged part, likewise;
// - FORAGES: each track as drilled, likewise;
// - TEXTES: the hole numbers at the heads.
// A comment at the top gives the georeference in force.
QByteArray TexteDxf(const PlanForation &plan);

} // namespace talvex
