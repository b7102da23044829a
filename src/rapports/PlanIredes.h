#pragma once

#include "rapports/PlanForation.h"

#include <QByteArray>
#include <QDateTime>

namespace talvex
{

// What the drill plan says beyond the holes.
struct EnteteIredes {
    QDateTime date; // of creation and close
    // Some rig families read the northing in X: the points then give it first.
    bool nordEnX = false;
};

// The plan as an IREDES drill plan (XML, UTF-8): root DRPPlan in the drill-rig namespace, the
// general head, the plan's names, one Hole per hole with its head and bottom in metres (X
// easting, Y northing, Z elevation unless nordEnX), the general trailer. The optional checksum
// is left out: a rig reads a plan without one, and none can be wrong.
QByteArray TexteIredes(const PlanForation &plan, const EnteteIredes &entete);

} // namespace talvex
