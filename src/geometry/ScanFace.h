#pragma once

#include "geometry/Vecteur3.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace talvex
{

// Three corners of a scanned mesh, as indices into its points.
struct TriangleScan {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    std::uint32_t c = 0;
};

// A scanned face as a file holds it, in the file's own coordinates. Doubles, because site
// coordinates (6771620.647) carry millimetres in their seventh significant digit, which a
// float would lose. A point cloud has no triangles.
struct ScanFace {
    QString format;   // the stable key: "las", "ply", "texte", "obj", "dxf"
    QString variante; // what the user reads beside it: "1.2, format de point 0", "ASCII"…
    std::vector<Vecteur3> points;
    std::vector<TriangleScan> triangles;
};

} // namespace talvex
