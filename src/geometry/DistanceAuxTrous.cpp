/*
 * Gives the distance from a point to the nearest of several polylines, measuring segments only
 * where a polyline's box is nearer than the best distance so far.
 */
#include "geometry/DistanceAuxTrous.h"

#include "geometry/SegmentsPlusProches.h"

#include <cmath>
#include <limits>
#include <utility>

namespace talvex
{

DistanceAuxTrous::DistanceAuxTrous(std::vector<TraceTrou> parties)
{
    for (TraceTrou &partie : parties) {
        if (partie.points.size() < 2)
            continue;
        Boite boite;
        for (Vecteur3 v : partie.points)
            boite.ajoute(v);
        // Both vectors grow together, so that index k names a part and its own box.
        boites_.push_back(boite);
        parties_.push_back(std::move(partie));
    }
}

double DistanceAuxTrous::distance(Vecteur3 p) const
{
    Boite point;
    point.ajoute(p);
    double meilleure2 = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < parties_.size(); ++k) {
        // The box holds the whole part, so its distance is never more than the part's.
        if (Distance2(point, boites_[k]) >= meilleure2)
            continue;
        const std::vector<Vecteur3> &v = parties_[k].points;
        for (size_t s = 0; s + 1 < v.size(); ++s)
            meilleure2 = std::min(meilleure2, SegmentsPlusProches(p, p, v[s], v[s + 1]).distance2);
    }
    return std::sqrt(meilleure2);
}

} // namespace talvex
