#pragma once

#include "geometry/FacesScannees.h"
#include "geometry/Georeference.h"
#include "geometry/ReglagesScan.h"
#include "geometry/ScanFace.h"

#include <atomic>
#include <functional>
#include <map>

namespace talvex
{

// The face of every front a scan covers, its points in the survey's frame: a cloud's those the
// reading kept (ReductionScan), a mesh's all of them. A front whose corridor holds no triangle
// gets no face. `commence` is told each front as its face is begun, `avance` the share of the
// fronts done; `annule`, set from another thread, stops the work, leaving the faces incomplete.
FacesScannees FacesDuScan(const ScanFace &scan, const std::map<int, Boite> &corridors,
                          const ReglagesScan &reglages,
                          const std::function<void(double)> &avance = {},
                          const std::atomic<bool> *annule = nullptr,
                          const std::function<void(int front)> &commence = {});

// The points of a mesh that a triangle with a corner in some corridor uses, each once.
std::uint64_t SommetsDansCorridors(const ScanFace &maillage, const std::map<int, Boite> &corridors);

} // namespace talvex
