#pragma once

#include "geometry/Vecteur3.h"
#include "model/Releve.h"

namespace talvex
{

// The hole axis: from the head downwards, tilted by the inclination towards the
// instrument in the vertical plane of the profile's horizontal angle.
struct AxeTrou {
    Vecteur3 tete;
    Vecteur3 direction; // unit vector

    Vecteur3 point(double profondeur) const { return tete + profondeur * direction; }
};

AxeTrou AxeDuTrou(const TProfil &profil);

// The same for a head, inclination and horizontal angle of no profile (a hole drilled on the
// pattern behind the front).
AxeTrou AxeDuTrou(const TPoint &tete, int inclinaison, double angleHorizontal);

} // namespace talvex
