/*
 * Builds measured tracks for the holes of a survey as benchmark input: a fixed seed drives a
 * random walk of the two angles down each hole, starting from its design.
 */
#pragma once

#include "geometry/Forages.h"
#include "model/Parcours.h"
#include "model/Releve.h"

#include <random>

namespace talvex::essai
{

// Every hole drilled with a slow wander around its design, read every 0.33 m: 50 stations.
inline Forages Traces(const TReleve &releve)
{
    Forages forages;
    std::mt19937 alea(3);
    std::uniform_real_distribution<double> ecart(-1, 1);
    for (int i = 1; i <= DernierProfilParFront(releve); ++i) {
        const TProfil &p = releve.ProfilTrous[i];
        ForageMesure f{p.NumeroFront, p.NumeroTrou, {}};
        double inclinaison = p.Inclinaison;
        double azimut = p.AngleHorizontal + 180;
        for (int k = 0; k < 50; ++k) {
            // Stored before the steps below, so station 0 keeps the design angles; the last, k =
            // 49, is at 16.17 m.
            f.stations.push_back({0.33 * k, inclinaison, azimut});
            inclinaison += 0.3 * ecart(alea);
            azimut += 1.0 * ecart(alea);
        }
        forages.trous.push_back(f);
    }
    return forages;
}

} // namespace talvex::essai
