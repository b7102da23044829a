#pragma once

#include "geometry/FacesScannees.h"
#include "geometry/Georeference.h"
#include "geometry/ReglagesScan.h"
#include "geometry/ScanFace.h"

#include <map>

namespace talvex
{

// The face of every front a scan covers. A cloud's points are those the reading kept, already
// in the survey's frame (ReductionScan); a mesh's are in the file's frame, turned here when
// `versInstrument` is given. A front whose corridor holds no triangle gets no face.
FacesScannees FacesDuScan(ScanFace scan, const std::map<int, Boite> &corridors,
                          const Georeference *versInstrument, const ReglagesScan &reglages);

} // namespace talvex
