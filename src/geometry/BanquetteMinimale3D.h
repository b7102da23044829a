#pragma once

#include "geometry/SurfaceFront.h"
#include "geometry/TraceTrou.h"

#include <limits>
#include <optional>

namespace talvex
{

// The least distance in space between the charged part of a hole and the face surface of
// its front, the depth along the hole of the hole point where it occurs and the face point
// it reaches. A charged part out of the rock has distance 0 at the depth where it first is,
// which is also `sortieMassif`: its top when that stands in the air (DansLAir), else where it
// first meets the surface.
struct BanquetteMinimale3D {
    double banquette = 0;
    double profondeur = 0;
    Vecteur3 pointFace;
    std::optional<double> sortieMassif;
    // Of the surface, where pointFace lies; -1 out of the rock or when only known to be enough.
    int triangle = -1;
    bool dansLAir = false; // charged from the air: its top stands in the air (DansLAir)
};

// None when there is no charged part (fewer than two vertices) or no surface. Exact: closest
// points of segments and triangles, the tree of boxes only skipping what cannot be nearer.
// `voisin`, when not -1, is any triangle of the surface: the one found for a hole close by
// bounds the search from the start; the result is the same whatever it is. With one, a caller
// that only needs to know whether the distance reaches `assez` is given `assez` itself, with no
// face point (`triangle` -1), when the charged part is in the rock at least that far off.
std::optional<BanquetteMinimale3D>
CalculBanquetteMinimale3D(const TraceTrou &partieChargee, const SurfaceFront &surface,
                          int voisin = -1, double assez = std::numeric_limits<double>::infinity());

} // namespace talvex
