/*
 * Zeroes the raw survey in place, so that profile 1's front 0 reads as an empty list.
 */
#include "model/ReleveBrut.h"

namespace talvex
{

void TProfilBrut::initialise()
{
    NumeroProfil = 0;
    NumeroFront = 0;
    for (TDonneesBrutes &m : MesuresProfil)
        m = TDonneesBrutes{};
}

void TReleveBrut::initialise()
{
    for (TProfilBrut &p : ProfilBrut)
        p.initialise();
}

} // namespace talvex
