#pragma once

#include "geometry/Boite.h"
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

// What becomes of a cloud's points as they are read: a scan of millions of points is sorted
// and thinned on the way in, so that only the points kept are ever held.
class TriPoints
{
public:
    virtual ~TriPoints() = default;
    // May change `point` (into the survey's frame); false drops it. `gardes` holds the points
    // kept so far, the one kept now to come after them.
    virtual bool garde(Vecteur3 &point, const std::vector<Vecteur3> &gardes) = 0;
};

// A scanned face as a file holds it, in the file's own coordinates. Doubles, because site
// coordinates (6771620.647) carry millimetres in their seventh significant digit, which a
// float would lose. A point cloud has no triangles.
struct ScanFace {
    QString format;   // the stable key: "las", "ply", "texte", "obj", "dxf"
    QString variante; // what the user reads beside it: "1.2, format de point 0", "ASCII"…
    std::vector<Vecteur3> points;
    std::vector<TriangleScan> triangles;
    // Every point read, kept or not, and their box in the file's coordinates.
    std::uint64_t pointsLus = 0;
    Boite boite;
    // Set by the reader's caller for a cloud; a mesh keeps every point, its triangles need them.
    TriPoints *tri = nullptr;

    void ajoutePoint(Vecteur3 p)
    {
        ++pointsLus;
        boite.ajoute(p);
        if (tri && !tri->garde(p, points))
            return;
        // A cloud thinned as it is read grows a quarter at a time, not twice: the room left
        // over stays small beside the points kept.
        if (tri && points.size() == points.capacity())
            points.reserve(points.size() + points.size() / 4 + 1024);
        points.push_back(p);
    }
    void reserve(std::uint64_t n)
    {
        if (!tri)
            points.reserve(static_cast<size_t>(n));
    }
};

} // namespace talvex
