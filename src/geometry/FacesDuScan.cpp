/*
 * Builds one surface per front by cutting a scan with that front's corridor box. A scan with
 * triangles goes through SurfaceDuMaillage, while a bare cloud is first filtered by Dans and then
 * triangulated. The fronts are taken one after another in the map's order, and only surfaces that
 * are not empty are kept.
 */
#include "geometry/FacesDuScan.h"

#include "geometry/CorridorScan.h"
#include "geometry/Georeference.h"
#include "geometry/TriangulationScan.h"

#include <algorithm>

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

bool DansUnCorridor(Vecteur3 p, const std::map<int, Boite> &corridors)
{
    return std::any_of(corridors.begin(), corridors.end(),
                       [p](const auto &c) { return Contient(c.second, p); });
}

} // namespace

FacesScannees FacesDuScan(const ScanFace &scan, const std::map<int, Boite> &corridors,
                          const ReglagesScan &reglages, const std::function<void(double)> &avance,
                          const std::atomic<bool> *annule,
                          const std::function<void(int front)> &commence)
{
    FacesScannees faces;
    const bool maillage = !scan.triangles.empty();
    size_t faits = 0;
    for (const auto &[front, corridor] : corridors) {
        // Tested between fronts; TriangulationScan gets the same flag for use during its own work.
        if (annule && *annule)
            break;
        if (commence)
            commence(front);
        SurfaceFront surface = maillage ? SurfaceDuMaillage(scan.points, scan.triangles, corridor)
                                        : TriangulationScan(Dans(scan.points, corridor),
                                                            reglages.facteurLacune, annule);
        if (!surface.vide())
            faces.ajoute(front, std::move(surface));
        // Fronts left without a face count too, so the share still ends at 1: the second of four
        // gives 0.5.
        if (avance)
            avance(static_cast<double>(++faits) / static_cast<double>(corridors.size()));
    }
    return faces;
}

std::uint64_t SommetsDansCorridors(const ScanFace &maillage, const std::map<int, Boite> &corridors)
{
    // One flag per point, so a corner shared by several triangles or corridors counts once. The
    // triangles' indices must be below the number of points.
    std::vector<bool> utilise(maillage.points.size());
    for (const TriangleScan &t : maillage.triangles) {
        const std::uint32_t coins[] = {t.a, t.b, t.c};
        // One corner inside is enough to mark all three, including those outside every corridor.
        if (std::any_of(std::begin(coins), std::end(coins), [&](std::uint32_t c) {
                return DansUnCorridor(maillage.points[c], corridors);
            }))
            for (const std::uint32_t c : coins)
                utilise[c] = true;
    }
    return static_cast<std::uint64_t>(std::count(utilise.begin(), utilise.end(), true));
}

} // namespace talvex
