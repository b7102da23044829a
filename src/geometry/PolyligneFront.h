#pragma once

#include "geometry/Vecteur3.h"
#include "model/Releve.h"

#include <array>

namespace talvex
{

// The surveyed face as a polyline: the face walk's points in order, segments between
// consecutive points.
struct PolyligneFront {
    std::array<Vecteur3, CapaciteListe> sommets;
    int nombre = 0;

    // Fewer than two points make no face to measure against.
    bool mesurable() const { return nombre >= 2; }
};

PolyligneFront PolyligneDuFront(const TProfil &profil);

// The face point nearest to `p` (the first in face order on a tie) and its squared distance.
struct PointFrontProche {
    Vecteur3 point;
    double distance2 = 0;
};
PointFrontProche PointFrontLePlusProche(const PolyligneFront &front, Vecteur3 p);

// The burden sign rule: negative when the face point is not nearer the survey origin,
// horizontally, than the hole point (the hole is in the air in front of the face).
bool DevantLeFront(Vecteur3 pointFront, Vecteur3 pointTrou);

} // namespace talvex
