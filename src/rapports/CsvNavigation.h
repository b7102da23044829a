#pragma once

#include "rapports/PlanForation.h"

#include <QByteArray>

namespace talvex
{

// The plan for a rig's navigation or import (CsvMachine): the header
// Nom,X,Y,Z,Azimut,Inclinaison,Longueur,XPied,YPied,ZPied,Diametre, then one line per hole:
// head and bottom in site coordinates (X easting, Y northing), grid azimuth of the way down
// and inclination from the vertical in degrees, length in metres, diameter in millimetres
// (empty when unknown).
QByteArray TexteCsvNavigation(const PlanForation &plan);

} // namespace talvex
