#pragma once

#include "geometry/ContexteTir.h"
#include "geometry/Forages.h"
#include "geometry/TraceTrou.h"
#include "geometry/TriangleFace.h"
#include "model/BandeBanquette.h"
#include "model/ParametresTir.h"
#include "model/Releve.h"

#include <optional>
#include <vector>

namespace talvex
{

// What the burden map of a front, drawn or exported, measures against.
struct ParametresCarte {
    double banquettePrevue = 0; // B
    double bourrage = 0;        // the charged parts start this deep
    double seuil = 0;           // the red band's upper bound: the check's threshold

    // Red below the threshold, green up to B + 0.5 included, blue above: the check's verdict.
    LimitesBande bande() const;
};

ParametresCarte ParametresCarteDe(const ParametresTir &p);

// The charged part of one hole of the front.
struct PartieChargeeProfil {
    int indexProfil = 0;
    TraceTrou partie;
};

// The charged parts of the holes of front `numfront` (as designed, or along their imported
// track), in the order of IndexDuFront; a hole whose charged part has no length has none.
std::vector<PartieChargeeProfil> PartiesChargeesDuFront(const ContexteTir &contexte, int numfront,
                                                        double bourrage);

// A triangle of the face and the distance from its centre to the nearest charged part,
// infinite when the front has none.
struct TriangleCarte {
    TriangleFace triangle;
    double distance = 0;
};

// Every triangle of the face of front `numfront` (its scanned face, else SurfaceDuFront, strip
// by strip), measured
// against `parties`.
std::vector<TriangleCarte> TrianglesCarte(const SurfaceFront &surface,
                                          const std::vector<PartieChargeeProfil> &parties);

} // namespace talvex
