#pragma once

#include "model/Releve.h"
#include "model/ReleveBrut.h"

namespace talvex
{

// The list walks shared by the whole program. Each returns the index of the last entry
// in use; index 1 always counts, and no walk looks past index 100.

// Face or hole points 1..n: n is the first index whose next point is empty.
int DernierPoint(const Tableau1<TPoint, CapaciteListe> &points);

// Profiles 1..P while the next profile's front number is not 0.
int DernierProfilParFront(const TReleve &releve);

// Profiles 1..P while the next profile's hole number is not 0.
int DernierProfilParTrou(const TReleve &releve);

// The profiles in use: none when profile 1 has front 0, else 1..DernierProfilParFront.
int NombreProfilsParFront(const TReleve &releve);

// No profile to list in the top view: profiles 1 and 2 have no hole number (profile 1 is
// walked even then).
bool ReleveVide(const TReleve &releve);

} // namespace talvex
