#pragma once

#include "geometry/SurfaceFront.h"
#include "model/Releve.h"

#include <optional>

namespace talvex
{

// How far a profile's face points lie from a scanned face: a wrong georeference or a scan of
// another day shows as a median well above the instrument's noise.
struct EcartScan {
    double mediane = 0;
    double max = 0;
};

// Past this median, in metres, the profiles and the scan disagree.
constexpr double EcartScanAlerte = 0.3;

// None for a profile without face points or an empty surface.
std::optional<EcartScan> EcartProfilScan(const TProfil &profil, const SurfaceFront &surface);

} // namespace talvex
