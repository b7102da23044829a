#pragma once

#include "geometry/ScanFace.h"

#include <QIODevice>

namespace talvex
{

// A Wavefront OBJ mesh: its vertices ("v x y z", colours after them ignored) and faces ("f"
// with "v", "v/vt", "v/vt/vn" or "v//vn" corners, negative indices counted back from the
// last vertex), polygons fanned into triangles; every other statement is skipped. A face may
// only name vertices given before it. Throws ErreurConversion with the line of a fault.
ScanFace LectureObj(QIODevice &source);

} // namespace talvex
