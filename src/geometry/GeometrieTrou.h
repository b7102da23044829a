#pragma once

#include "model/Releve.h"
#include "model/ReleveBrut.h"

namespace talvex
{

// Converts every raw profile into a profile of `releve`: numbers, parameters, face
// points, hole head and hole points. `hauteurMire` (metres) is the target height typed
// for the whole survey.
void CalculReleveXYZ(const TReleveBrut &brut, TReleve &releve, double hauteurMire);

// Face points in the vertical plane of measure 1, sorted by descending Z.
void CalculPointFront(const TProfilBrut &brut, TProfil &profil);

// The hole head: `Recul` beyond the sighted target, `Hauteurmire` below it.
void CalculTeteTrou(const TProfilBrut &brut, TProfil &profil);

// A new setback: the head moves horizontally along the profile's direction by the change of
// setback, its elevation kept (the hole points are left to CalculPointTrou).
void DeplaceTeteRecul(TProfil &profil, double recul);

// Hole points facing each face point; `angleNord` in degrees.
void CalculPointTrou(double angleNord, TProfil &profil);

// Hole points of every profile in use (after reading a file).
void CalculPointsTrouReleveTraite(TReleve &releve);

} // namespace talvex
