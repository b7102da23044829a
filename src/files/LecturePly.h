#pragma once

#include "geometry/ScanFace.h"

#include <QIODevice>

namespace talvex
{

// A PLY cloud or mesh, ASCII or binary in either byte order: the vertices' x, y and z, the
// faces' "vertex_indices" (or "vertex_index") fanned into triangles; every other property
// and element is skipped by its size. Throws ErreurConversion with the line (header, ASCII)
// or byte offset (binary) of the first fault; the element counts are checked against the
// file's size before anything is read.
ScanFace LecturePly(QIODevice &source, TriPoints *tri = nullptr);

} // namespace talvex
