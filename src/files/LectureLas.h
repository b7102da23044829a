#pragma once

#include "geometry/ScanFace.h"

#include <QIODevice>

namespace talvex
{

// A LAS point cloud, versions 1.0 to 1.4, point formats 0 to 10 uncompressed, with its
// scale and offset applied; 1.4's 64-bit point count when it is given. A compressed cloud
// (LAZ) is refused with the advice to convert it. Throws ErreurConversion with the byte
// offset of the first fault; the point count is checked against the file's size first.
ScanFace LectureLas(QIODevice &source, TriPoints *tri = nullptr);

} // namespace talvex
