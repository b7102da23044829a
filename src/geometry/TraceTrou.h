#pragma once

#include "geometry/Forages.h"
#include "geometry/Vecteur3.h"
#include "model/Releve.h"

#include <vector>

namespace talvex
{

// A hole as a polyline from its head, with the depth along the hole of every vertex
// (increasing). Between two vertices the depth runs linearly along the chord.
struct TraceTrou {
    std::vector<Vecteur3> points;
    std::vector<double> profondeurs;

    // The part between two depths (clamped to the track); empty when debut >= fin.
    TraceTrou troncon(double debut, double fin) const;
    // The point at a depth, clamped to the track; the track must have a vertex.
    Vecteur3 point(double profondeur) const;
};

// The hole of a profile down to its effective drilled length: the designed axis, or, with
// a track, the as-drilled polyline by the minimum-curvature method from the head: straight
// to the first station in its direction, straight on past the last one in its direction.
TraceTrou TraceDuTrou(const TProfil &profil, const ForageMesure *forage);

// The unit direction of a station: inclination from the vertical, azimuth of the way down.
Vecteur3 DirectionStation(const StationForage &station);

} // namespace talvex
