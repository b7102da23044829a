#pragma once

#include "geometry/Vecteur3.h"
#include "model/Releve.h"

namespace talvex
{

// A point of a profile drawing: horizontal distance from the station and elevation.
struct PointPlan {
    double d = 0;
    double z = 0;
};

PointPlan EnPlan(const TPoint &p);

// The hole bottom: the effective drilled length from the head, leaning towards the face.
PointPlan FondTrou(const TProfil &profil);

// Horizontal gap between hole point i and face point i.
double EcartHorizontal(const TProfil &profil, int i);

// Face point i placed in the hole's plane at its true gap from hole point i.
double PositionFront(const TProfil &profil, int i);

} // namespace talvex
