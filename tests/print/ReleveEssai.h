#pragma once

#include "geometry/GeometrieTrou.h"
#include "model/Releve.h"

#include <memory>
#include <vector>

namespace talvex::essai
{

// A survey whose profile j belongs to fronts[j - 1]: vertical holes 4 m behind a vertical
// face along +X, 3 m apart along Y, four face points every 2 m down from Z = 10.
inline std::unique_ptr<TReleve> ReleveFronts(const std::vector<int> &fronts)
{
    auto releve = std::make_unique<TReleve>();
    releve->NomReleve = QStringLiteral("Nord");
    releve->Chantier = QStringLiteral("Carrière");
    releve->Palier = QStringLiteral("P2");
    releve->Emplacement = QStringLiteral("Est");
    releve->Orientation = QStringLiteral("N");
    releve->Date = 45000; // 15/03/2023
    for (int j = 1; j <= static_cast<int>(fronts.size()); ++j) {
        TProfil &p = releve->ProfilTrous[j];
        p.NumeroFront = fronts[static_cast<size_t>(j - 1)];
        p.NumeroTrou = j;
        p.Recul = 3.26;
        p.LongueurForee = 7;
        p.Espacement = 3;
        const double y = 3.0 * j;
        p.TeteTrou = {14, y, 10};
        for (int k = 1; k <= 4; ++k)
            p.PointsFront[k] = {10, y, 10.0 - 2 * (k - 1)};
        CalculPointTrou(0, p);
    }
    return releve;
}

inline std::unique_ptr<TReleve> ReleveUnFront(int profils)
{
    return ReleveFronts(std::vector<int>(static_cast<size_t>(profils), 1));
}

} // namespace talvex::essai
