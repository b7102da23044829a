/*
 * Lists the holes of one front. The front row is built first from the survey's profiles, then
 * handed to RangeesArriere, whose holes are appended after it, so the front row comes first in the
 * result.
 */
#include "tir/TrousDuTir.h"

#include "geometry/IndexDuFront.h"
#include "geometry/MesuresTir.h"
#include "tir/RangeesArriere.h"
#include "tir/VolumeAffiche.h"

namespace talvex
{

namespace
{

TrouTir TrouDuProfil(const TProfil &profil, int indexProfil)
{
    // The row number keeps its default of 1; place and firing rank are filled in later by
    // TrousDuRangAvant.
    TrouTir t;
    t.indexProfil = indexProfil;
    t.numeroFront = profil.NumeroFront;
    t.numeroTrou = profil.NumeroTrou;
    t.tete = profil.TeteTrou;
    t.angleHorizontal = profil.AngleHorizontal;
    t.inclinaison = profil.Inclinaison;
    t.longueurForee = LongueurForeeEffective(profil);
    t.volume = VolumeAffiche(profil);
    t.espacement = profil.Espacement;
    t.hauteurFront = CalculHauteurFront(profil);
    return t;
}

} // namespace

std::vector<TrouTir> TrousDuFront(const TReleve &releve, int numeroFront, const ParametresTir &p)
{
    std::vector<TrouTir> trous = TrousDuRangAvant(releve, numeroFront, p.amorcageFin());
    const std::vector<TrouTir> derriere = RangeesArriere(trous, MailleRangeesDe(p));
    trous.insert(trous.end(), derriere.begin(), derriere.end());
    return trous;
}

std::vector<TrouTir> TrousDuRangAvant(const TReleve &releve, int numeroFront, bool amorcageFin)
{
    std::vector<TrouTir> trous;
    for (const int i : IndexDuFront(releve, numeroFront))
        trous.push_back(TrouDuProfil(releve.ProfilTrous[i], i));
    const int n = static_cast<int>(trous.size());
    for (int i = 0; i < n; ++i) {
        trous[i].position = i + 1;
        // The row must be complete first, since counting from the far end needs n: with 5 holes,
        // index 1 gets 1, or 3 when amorcageFin is set.
        trous[i].amorce = amorcageFin ? n - 1 - i : i;
    }
    return trous;
}

} // namespace talvex
