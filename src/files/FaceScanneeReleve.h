#pragma once

#include "files/SuiviLecture.h"
#include "geometry/FacesScannees.h"
#include "geometry/Georeference.h"
#include "geometry/ReglagesScan.h"
#include "model/Releve.h"

#include <QString>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace talvex
{

// A scan read for a survey: the face of every front it covers and what the reading kept.
struct FaceScanneeReleve {
    FacesScannees faces;
    QString format;
    QString variante;
    std::uint64_t pointsLus = 0;
    std::uint64_t pointsRetenus = 0;  // in a front's corridor, one a cell of the grid
    std::uint64_t trianglesLus = 0;   // of a mesh file
    std::uint64_t triangles = 0;      // of the faces made
    Boite boite;                      // of the points read, in the file's coordinates
    std::optional<double> espacement; // median spacing of the points kept
    // The fronts whose corridor the scan leaves without a face: they keep their profile band.
    std::vector<int> frontsNonAtteints;
    // What the faces were made for: an edit of the survey that moves a corridor, or a new
    // georeference of a scan on the site's grid, leaves them out of date.
    std::map<int, Boite> corridors;
    Georeference georeference; // the one used, none for a scan in the instrument's frame
};

// The corridors and the georeference a scan read now for `releve` would be made for.
std::map<int, Boite> CorridorsDuScan(const TReleve &releve);
Georeference GeoreferenceDuScan(const Georeference &georeference, RepereScan repere);

// Reads the scan `nomFichier` for `releve`: in site coordinates turned by the inverse of
// `georeference`, which must then be given, or in the instrument's frame. Throws
// ErreurConversion with the French message, and when stopped through `suivi`, whose progress
// covers the reading and the faces made.
FaceScanneeReleve LectureFaceScanneeReleve(const QString &nomFichier, const TReleve &releve,
                                           const Georeference &georeference,
                                           const ReglagesScan &reglages,
                                           SuiviLecture *suivi = nullptr);

// What to tell of the fronts the scan `nomFichier` does not reach; empty when it reaches all.
QString MessageFrontsNonAtteints(const QString &nomFichier, const std::vector<int> &fronts);

} // namespace talvex
