#include "geometry/FacesDuScan.h"

#include "geometry/CorridorScan.h"
#include "geometry/Georeference.h"
#include "geometry/TriangulationScan.h"

namespace talvex
{

namespace
{

std::vector<Vecteur3> Dans(const std::vector<Vecteur3> &points, const Boite &corridor)
{
    std::vector<Vecteur3> dedans;
    for (const Vecteur3 &p : points)
        if (Contient(corridor, p))
            dedans.push_back(p);
    return dedans;
}

} // namespace

FacesScannees FacesDuScan(ScanFace scan, const std::map<int, Boite> &corridors,
                          const Georeference *versInstrument, const ReglagesScan &reglages)
{
    FacesScannees faces;
    const bool maillage = !scan.triangles.empty();
    if (maillage && versInstrument)
        for (Vecteur3 &p : scan.points)
            p = versInstrument->instrument(p);
    for (const auto &[front, corridor] : corridors) {
        SurfaceFront surface =
            maillage ? SurfaceDuMaillage(scan.points, scan.triangles, corridor)
                     : TriangulationScan(Dans(scan.points, corridor), reglages.facteurLacune);
        if (!surface.vide())
            faces.ajoute(front, std::move(surface));
    }
    return faces;
}

} // namespace talvex
