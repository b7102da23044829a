#pragma once

#include "model/Releve.h"

namespace talvex
{

// One laser sight from the station: slope distance (m), elevation and azimuth (degrees).
struct TDonneesBrutes {
    double Range = 0;
    double VerticalAngle = 0;
    double HorizontalAngle = 0;
};

// The sights for one hole: measure 1 on the target at the top of the face, then
// face points until the first measure (from 2 on) whose Range is 0.
class TProfilBrut
{
public:
    int NumeroProfil = 0;
    int NumeroFront = 0;
    Tableau1<TDonneesBrutes, CapaciteListe> MesuresProfil;

    void initialise();
};

// The survey as the instrument sent it; the first profile with front 0 ends the list.
class TReleveBrut
{
public:
    int AngleForage = 0;
    double Recul = 0;
    Tableau1<TProfilBrut, CapaciteListe> ProfilBrut;

    // Resets every profile; AngleForage and Recul are kept, the parser always sets them.
    void initialise();
};

} // namespace talvex
