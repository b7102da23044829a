#pragma once

#include "geometry/Georeference.h"
#include "geometry/Vecteur3.h"

#include <array>

namespace talvex
{

// The axes the 3-D exchange formats share: right-handed with Y up, so a point of the
// survey (X, Y, Z up) is written (X, Z, -Y); with a georeference the site's axes instead,
// easting, elevation and -northing, which mine software places on its grid.
Vecteur3 VersYHaut(Vecteur3 survey);
Vecteur3 VersSiteYHaut(const Georeference &g, Vecteur3 survey);

// The matrix (column after column) taking VersYHaut to VersSiteYHaut: a turn about the
// vertical and the station's place, so that a file keeps small coordinates in single
// precision and its viewer still places them on the grid.
std::array<double, 16> MatriceSite(const Georeference &g);

// A colour channel (0-255, sRGB as the screen shows it) as the formats' linear value.
double CanalLineaire(int canal);

} // namespace talvex
