#pragma once

#include "scene3d/Scene3D.h"

#include <atomic>
#include <vector>

namespace talvex
{

// A face of many triangles reduced to about `cible` by clustering its vertices on a grid:
// the corners that fall in one cell become their mean, and the triangles left with three
// distinct corners stay, each with its colour. What a view draws of a large face while it
// turns; the face at rest is drawn whole. A large face takes a while: made in another thread,
// it throws ReductionInterrompue soon after `arret` is set.
std::vector<Triangle3D> MaillageReduit(const std::vector<Triangle3D> &triangles, size_t cible,
                                       const std::atomic<bool> *arret = nullptr);

// Thrown when the reduction is asked to stop: nothing of it is kept.
struct ReductionInterrompue {
};

// The triangles' area, m²: what sizes the grid's cells.
double AireTriangles(const std::vector<Triangle3D> &triangles);

} // namespace talvex
