#pragma once

namespace talvex
{

// The frame a scan's coordinates are in: the site's grid, turned into the survey's by the
// inverse of the station's georeference, or the instrument's own.
enum class RepereScan { Site, Station };

// How a scan becomes the face of the fronts.
struct ReglagesScan {
    RepereScan repere = RepereScan::Site;
    double grille = 0.05;      // metres: one point kept per cube of this side
    double elargissement = 20; // metres around a front's hole heads and toes
    double facteurLacune = 4;  // an edge longer than this many median spacings is a gap
};

} // namespace talvex
