/*
 * Gathers what the top view needs to know of one front: the plan box of its points, and its holes
 * with their sections and spacings. Both functions follow the profiles in the order IndexDuFront
 * returns them, so the distances and their total depend on that order. The list keeps pointers
 * into releve.ProfilTrous and must not outlive the survey.
 */
#include "views/FrontDessus.h"

#include "geometry/MesuresTir.h"
#include "model/Parcours.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

// The elevation counts: heads at (0, 0, 0) and (3, 4, 12) are 13 m apart, not the 5 m seen in
// plan.
double DistanceTetes(const TProfil &a, const TProfil &b)
{
    const TPoint &p = a.TeteTrou;
    const TPoint &q = b.TeteTrou;
    return std::sqrt((p.X - q.X) * (p.X - q.X) + (p.Y - q.Y) * (p.Y - q.Y) +
                     (p.Z - q.Z) * (p.Z - q.Z));
}

} // namespace

EtenduesFront EtenduesDuFront(const TReleve &releve, int numfront)
{
    EtenduesFront e;
    for (const int j : IndexDuFront(releve, numfront)) {
        const TProfil &profil = releve.ProfilTrous[j];
        const int n = DernierPoint(profil.PointsFront);
        for (int i = 1; i <= n; ++i) {
            for (const TPoint *p : {&profil.PointsTrou[i], &profil.PointsFront[i]}) {
                e.Xmin = std::min(e.Xmin, p->X);
                e.Xmax = std::max(e.Xmax, p->X);
                e.Ymin = std::min(e.Ymin, p->Y);
                e.Ymax = std::max(e.Ymax, p->Y);
            }
        }
    }
    return e;
}

ListeFront ListeDuFront(const TReleve &releve, int numfront)
{
    ListeFront liste;
    // Set before the early return, so that an empty survey gets it too.
    liste.dernier = DernierProfilParTrou(releve);
    if (ReleveVide(releve))
        return liste;
    const std::vector<int> index = IndexDuFront(releve, numfront);
    for (size_t k = 0; k < index.size(); ++k) {
        const TProfil &profil = releve.ProfilTrous[index[k]];
        TrouListe trou{index[k], &profil, CalculSection(profil), SansLongueurForee(profil),
                       std::nullopt};
        // The front's length runs through its own holes only.
        if (k + 1 < index.size()) {
            trou.distance = DistanceTetes(profil, releve.ProfilTrous[index[k + 1]]);
            liste.total += *trou.distance;
        }
        liste.longueurParDefaut = liste.longueurParDefaut || trou.longueurParDefaut;
        liste.trous.push_back(trou);
    }
    return liste;
}

} // namespace talvex
