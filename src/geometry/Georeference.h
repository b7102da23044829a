#pragma once

#include "geometry/Vecteur3.h"
#include "model/ParametresTir.h"

namespace talvex
{

// The survey's frame placed on the site's grid. The survey's horizontal angles turn clockwise
// seen from above (X towards angle 0, Y towards 270), so with the station at (E0, N0, Z0) and
// angle 0 bearing b0 clockwise from grid north, a point (X, Y, Z) lies at
// E = E0 + X sin b0 - Y cos b0, N = N0 + X cos b0 + Y sin b0, Z0 + Z.
struct Georeference {
    double est = 0;
    double nord = 0;
    double altitude = 0;
    double gisement = 0; // degrees
    // False when none of the four was given: the coordinates are the survey's own.
    bool definie = false;

    bool operator==(const Georeference &) const = default;

    // (easting, northing, elevation) of a point of the survey.
    Vecteur3 site(Vecteur3 point) const;
    // The point of the survey at (easting, northing, elevation): the inverse of site().
    Vecteur3 instrument(Vecteur3 site) const;
    // The grid azimuth of a horizontal angle of the survey, in [0, 360).
    double azimut(double angleHorizontal) const;
};

// The blast's georeference; a value left unset counts as 0.
Georeference GeoreferenceDe(const ParametresTir &p);

// An angle in degrees brought into [0, 360).
double DegresNormalises(double degres);

} // namespace talvex
