#pragma once

#include "geometry/ScanFace.h"

#include <QIODevice>

namespace talvex
{

// The 3DFACE entities of an ASCII DXF drawing's ENTITIES section as one mesh: a face whose
// fourth corner differs from its third is two triangles; corners met more than once are one
// vertex. Throws ErreurConversion with the line of a fault, or when there is no 3DFACE.
ScanFace LectureDxfFaces(QIODevice &source);

} // namespace talvex
