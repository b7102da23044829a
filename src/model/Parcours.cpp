#include "model/Parcours.h"

namespace talvex
{

int DernierPoint(const Tableau1<TPoint, CapaciteListe> &points)
{
    int n = 1;
    // The bound is tested first: at n = 100, reading points[101] would throw.
    while (n < CapaciteListe && !points[n + 1].estVide())
        ++n;
    return n;
}

int DernierProfilParFront(const TReleve &releve)
{
    int n = 1;
    while (n < CapaciteListe && releve.ProfilTrous[n + 1].NumeroFront != 0)
        ++n;
    return n;
}

int DernierProfilParTrou(const TReleve &releve)
{
    int n = 1;
    while (n < CapaciteListe && releve.ProfilTrous[n + 1].NumeroTrou != 0)
        ++n;
    return n;
}

bool ReleveVide(const TReleve &releve)
{
    return releve.ProfilTrous[1].NumeroTrou == 0 && releve.ProfilTrous[2].NumeroTrou == 0;
}

int NombreProfilsParFront(const TReleve &releve)
{
    return releve.ProfilTrous[1].NumeroFront == 0 ? 0 : DernierProfilParFront(releve);
}

} // namespace talvex
