#pragma once

#include "geometry/ScanFace.h"
#include "geometry/SurfaceFront.h"

#include <atomic>
#include <vector>

namespace talvex
{

// A cloud in the survey's frame made a face as the station, at the origin, sees it: the points
// sorted into a grid of horizontal and vertical angles as the instrument's sights are, the
// nearest of each cell kept, neighbouring cells joined by triangles, so that a vertical face
// or an overhang keeps its shape. A triangle with an edge longer than `facteurLacune` times the
// median spacing of the cells is a gap and left out. `annule`, when set from another thread,
// stops the work: the surface is then empty.
SurfaceFront TriangulationScan(const std::vector<Vecteur3> &points, double facteurLacune,
                               const std::atomic<bool> *annule = nullptr);

// A mesh used as it is, its points already in the survey's frame: the triangles with a corner
// in `corridor`, ordered along a curve that keeps neighbours together for the tree of boxes.
SurfaceFront SurfaceDuMaillage(const std::vector<Vecteur3> &points,
                               const std::vector<TriangleScan> &triangles, const Boite &corridor);

} // namespace talvex
