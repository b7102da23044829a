/*
 * Empties a survey in place, the survey's reset running each profile's own.
 */
#include "model/Releve.h"

namespace talvex
{

void TProfil::initialise()
{
    NumeroTrou = 0;
    NumeroFront = 0;
    Inclinaison = 0;
    Recul = 0;
    LongueurForee = 0;
    Espacement = 0;
    AngleHorizontal = 0;
    Hauteurmire = 0;
    CoteReference = 0;
    // All 100 slots are cleared, so a shorter list written next still meets an end mark.
    for (TPoint &p : PointsFront)
        p = TPoint{};
    for (TPoint &p : PointsTrou)
        p = TPoint{};
}

void TReleve::initialise()
{
    NomReleve.clear();
    Chantier.clear();
    Emplacement.clear();
    Orientation.clear();
    Palier.clear();
    for (TProfil &p : ProfilTrous)
        p.initialise();
}

} // namespace talvex
