/*
 * Measures the triangles of a face against the charged parts of a front's holes.
 * PartiesChargeesDuFront cuts each hole's part using the given bourrage, and TrianglesCarte takes
 * those parts and gives each triangle one distance, meant to be read against the bounds from
 * bande().
 */
#include "geometry/DistancesCarte.h"

#include "geometry/ControleBanquettes.h"
#include "geometry/DistanceAuxTrous.h"
#include "geometry/IndexDuFront.h"
#include "geometry/SurfaceFront.h"

namespace talvex
{

LimitesBande ParametresCarte::bande() const
{
    return {seuil, BandeAutourDe(banquettePrevue).haut};
}

ParametresCarte ParametresCarteDe(const ParametresTir &p)
{
    // Filled by position, in the order the fields are declared: B, bourrage, threshold.
    return {p.banquettePrevueEffective(), p.bourrageEffectif(), p.seuilEffectif()};
}

std::vector<PartieChargeeProfil> PartiesChargeesDuFront(const ContexteTir &contexte, int numfront,
                                                        double bourrage)
{
    const TReleve &releve = contexte.releve();
    std::vector<PartieChargeeProfil> parties;
    for (const int j : IndexDuFront(releve, numfront)) {
        const TProfil &profil = releve.ProfilTrous[j];
        TraceTrou partie = PartieChargee(profil, contexte.forages().du(profil), bourrage);
        // Fewer than two points make no segment to measure to. Skipped holes shift the positions,
        // hence the profile index kept with each part.
        if (partie.points.size() >= 2)
            parties.push_back({j, std::move(partie)});
    }
    return parties;
}

std::vector<TriangleCarte> TrianglesCarte(const SurfaceFront &surface,
                                          const std::vector<PartieChargeeProfil> &parties)
{
    std::vector<TraceTrou> traces;
    for (const PartieChargeeProfil &p : parties)
        traces.push_back(p.partie);
    const DistanceAuxTrous distances(std::move(traces));
    std::vector<TriangleCarte> triangles;
    for (const TriangleFace &t : surface.triangles())
        triangles.push_back({t, distances.distance(t.centre())});
    return triangles;
}

} // namespace talvex
