#pragma once

#include "files/SuiviLecture.h"
#include "geometry/ScanFace.h"

#include <QString>

namespace talvex
{

// A scanned face from a file, read by the reader its first bytes ("LASF", "ply") or else its
// extension name: .las, .ply, .xyz/.pts/.csv/.txt, .obj, .dxf. LAZ and E57, which Talvex
// does not read, are refused with the advice to convert them. Throws ErreurConversion naming
// the file and the fault. A cloud's points go through `tri` as they are read; a mesh's are all
// kept. `suivi`, when given, is told the progress and may stop the read (which then throws).
ScanFace LectureScan(const QString &nomFichier, TriPoints *tri = nullptr,
                     SuiviLecture *suivi = nullptr);

} // namespace talvex
