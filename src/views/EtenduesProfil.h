#pragma once

#include "model/Releve.h"

namespace talvex
{

// The box a profile drawing covers, in metres: horizontal distance and elevation.
// It starts from fixed numbers rather than infinities, so a far station or a high
// bench stays pinned to them; the printed page keeps the same rule.
struct EtenduesProfil {
    double Dmin = 1000;
    double Dmax = 0;
    double Zmin = 1000;
    double Zmax = -1000;

    void elargit(double d, double z);
};

// Widened by the hole head, the hole bottom, then face point and hole point of each
// index of the face walk.
EtenduesProfil EtenduesDuProfil(const TProfil &profil);

} // namespace talvex
