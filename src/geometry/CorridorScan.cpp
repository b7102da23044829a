/*
 * Builds one box per front in a single pass over the profiles, then widens the finished boxes.
 */
#include "geometry/CorridorScan.h"

#include "model/Parcours.h"

namespace talvex
{

std::map<int, Boite> CorridorsDesFronts(const TReleve &releve, double elargissement)
{
    std::map<int, Boite> corridors;
    const int dernier = DernierProfilParTrou(releve);
    for (int i = 1; i <= dernier; ++i) {
        const TProfil &profil = releve.ProfilTrous[i];
        if (profil.NumeroFront == 0)
            continue;
        Boite &b = corridors[profil.NumeroFront];
        b.ajoute(VersVecteur(profil.TeteTrou));
        // A profile without face points adds its head alone.
        if (const int pied = DernierPoint(profil.PointsFront); pied >= 1)
            b.ajoute(VersVecteur(profil.PointsFront[pied]));
    }
    // Applied once per box, after the pass: heads and toes from x = 10 to 40 with a margin of 5
    // give 5 to 45.
    const Vecteur3 marge{elargissement, elargissement, elargissement};
    for (auto &[front, b] : corridors) {
        b.bas = b.bas - marge;
        b.haut = b.haut + marge;
    }
    return corridors;
}

} // namespace talvex
