#pragma once

#include "scene3d/Scene3D.h"

#include <vector>

namespace talvex
{

// A face of many triangles reduced to about `cible` by clustering its vertices on a grid:
// the corners that fall in one cell become their mean, and the triangles left with three
// distinct corners stay, each with its colour. What a view draws of a large face while it
// turns; the face at rest is drawn whole.
std::vector<Triangle3D> MaillageReduit(const std::vector<Triangle3D> &triangles, size_t cible);

// The triangles' area, m²: what sizes the grid's cells.
double AireTriangles(const std::vector<Triangle3D> &triangles);

} // namespace talvex
