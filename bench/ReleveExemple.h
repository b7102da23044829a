#pragma once

#include "format/FormatSettings.h"
#include "geometry/GeometrieTrou.h"
#include "model/Releve.h"
#include "model/ReleveBrut.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace talvex::essai
{

// A survey as the instrument would send it, worked out by the geometry: `profils` holes
// across `fronts` fronts (consecutive runs), each with `points` face sights below the crest
// (about 10 m above the station, 46 m away) down to the toe, the face wavy from hole to
// hole so that burdens vary. Raw values are rounded as the instrument rounds them.
inline std::unique_ptr<TReleve> ReleveExemple(int profils, int points, int fronts)
{
    auto brut = std::make_unique<TReleveBrut>();
    brut->AngleForage = 10;
    brut->Recul = 3.5;
    const int parFront = (profils + fronts - 1) / fronts;
    auto centieme = [](double v) { return std::round(v * 100) / 100; };
    auto degres = [](double radians) { return radians * 180 / std::numbers::pi; };
    for (int j = 1; j <= profils; ++j) {
        TProfilBrut &p = brut->ProfilBrut[j];
        p.NumeroProfil = j;
        p.NumeroFront = (j - 1) / parFront + 1;
        const double azimut = 20 + 1.2 * j;
        const double recul = 1.5 * std::sin(j * 0.7);
        for (int k = 1; k <= points + 1; ++k) {
            // Measure 1 is the target at the crest; the face then comes 4 m nearer over 15 m.
            const double t = static_cast<double>(k - 1) / points;
            const double z = 10.3 - 15 * t;
            const double dh = 46 + recul - 4 * t + 0.6 * std::sin(k * 1.3 + j);
            TDonneesBrutes &m = p.MesuresProfil[k];
            m.Range = centieme(std::hypot(dh, z));
            m.VerticalAngle = centieme(degres(std::atan2(z, dh)));
            m.HorizontalAngle = centieme(azimut + 0.05 * std::sin(k));
        }
    }
    auto releve = std::make_unique<TReleve>();
    CalculReleveXYZ(*brut, *releve, 1.5);
    for (int j = 1; j <= profils; ++j) {
        TProfil &p = releve->ProfilTrous[j];
        p.LongueurForee = j % 4 == 0 ? 0 : 16.5;
        p.Espacement = 4;
        p.CoteReference = 2;
    }
    return releve;
}

} // namespace talvex::essai
