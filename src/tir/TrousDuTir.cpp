#include "tir/TrousDuTir.h"

#include "geometry/IndexDuFront.h"
#include "geometry/MesuresTir.h"
#include "tir/VolumeAffiche.h"

namespace talvex
{

namespace
{

TrouTir TrouDuProfil(const TProfil &profil, int indexProfil)
{
    TrouTir t;
    t.indexProfil = indexProfil;
    t.numeroFront = profil.NumeroFront;
    t.numeroTrou = profil.NumeroTrou;
    t.tete = profil.TeteTrou;
    t.angleHorizontal = profil.AngleHorizontal;
    t.inclinaison = profil.Inclinaison;
    t.longueurForee = LongueurForeeEffective(profil);
    t.volume = VolumeAffiche(profil);
    return t;
}

} // namespace

std::vector<TrouTir> TrousDuFront(const TReleve &releve, int numeroFront, const ParametresTir &p)
{
    std::vector<TrouTir> trous;
    for (const int i : IndexDuFront(releve, numeroFront))
        trous.push_back(TrouDuProfil(releve.ProfilTrous[i], i));
    const int n = static_cast<int>(trous.size());
    for (int i = 0; i < n; ++i) {
        trous[i].position = i + 1;
        trous[i].amorce = p.amorcageFin() ? n - 1 - i : i;
    }
    return trous;
}

} // namespace talvex
