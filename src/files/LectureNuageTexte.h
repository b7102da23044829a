#pragma once

#include "geometry/ScanFace.h"

#include <QIODevice>

namespace talvex
{

// A text cloud (XYZ, PTS, CSV): x, y and z first on every line, then any columns. The first
// line with three numbers fixes the separator: ";", then a tab, then "," (whose decimals are
// then "."), then spaces; with ";", a tab or spaces either decimal separator is read. The
// first line may be a header; one holding a lone whole number is a point count (PTS), which
// the file must then hold. Throws ErreurConversion with the line of the first fault.
ScanFace LectureNuageTexte(QIODevice &source, TriPoints *tri = nullptr);

} // namespace talvex
