#pragma once

#include "model/Releve.h"

#include <vector>

namespace talvex
{

// One reading of a borehole-deviation probe: depth along the hole from the head (m),
// inclination from the vertical and azimuth of the way down (degrees, in the convention of
// the survey's horizontal angles: a hole drilled as designed reads its profile's
// inclination and AngleHorizontal + 180).
struct StationForage {
    double profondeur = 0;
    double inclinaison = 0;
    double azimut = 0;
};

// The track of one hole as drilled, stations sorted by depth.
struct ForageMesure {
    int numeroFront = 0;
    int numeroTrou = 0;
    std::vector<StationForage> stations;
};

// The imported tracks of a survey; a hole without one is taken as designed.
struct Forages {
    std::vector<ForageMesure> trous;

    bool vide() const { return trous.empty(); }

    // The track of the profile's hole, or null.
    const ForageMesure *du(const TProfil &profil) const
    {
        for (const ForageMesure &f : trous)
            if (f.numeroFront == profil.NumeroFront && f.numeroTrou == profil.NumeroTrou)
                return &f;
        return nullptr;
    }
};

} // namespace talvex
