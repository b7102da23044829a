// Any scan either reads, through the reader its first byte picks (LAS, PLY, text cloud, OBJ,
// DXF), or stops with ErreurConversion; the triangles it gives must index its points. Anything
// else escaping is a finding.
#include "files/LectureDxfFaces.h"
#include "files/LectureLas.h"
#include "files/LectureNuageTexte.h"
#include "files/LectureObj.h"
#include "files/LecturePly.h"
#include "format/ErreurConversion.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace talvex;

namespace
{

ScanFace Lecture(std::uint8_t choix, QIODevice &source)
{
    switch (choix % 5) {
    case 0:
        return LectureLas(source);
    case 1:
        return LecturePly(source);
    case 2:
        return LectureNuageTexte(source);
    case 3:
        return LectureObj(source);
    default:
        return LectureDxfFaces(source);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    if (taille == 0)
        return 0;
    QByteArray octets(reinterpret_cast<const char *>(donnees + 1),
                      static_cast<qsizetype>(taille - 1));
    QBuffer source(&octets);
    source.open(QIODevice::ReadOnly);
    try {
        const ScanFace scan = Lecture(donnees[0], source);
        for (const TriangleScan &t : scan.triangles)
            if (t.a >= scan.points.size() || t.b >= scan.points.size() || t.c >= scan.points.size())
                std::abort();
    } catch (const ErreurConversion &) {
    }
    return 0;
}
