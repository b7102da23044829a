#include "files/FaceScanneeReleve.h"

#include "files/LectureScan.h"
#include "format/ErreurConversion.h"
#include "geometry/CorridorScan.h"
#include "geometry/EspacementMedian.h"
#include "geometry/FacesDuScan.h"
#include "geometry/ReductionScan.h"

namespace talvex
{

namespace
{

std::vector<Boite> Boites(const std::map<int, Boite> &corridors)
{
    std::vector<Boite> boites;
    for (const auto &[front, b] : corridors)
        boites.push_back(b);
    return boites;
}

} // namespace

FaceScanneeReleve LectureFaceScanneeReleve(const QString &nomFichier, const TReleve &releve,
                                           const Georeference &georeference,
                                           const ReglagesScan &reglages, SuiviLecture *suivi)
{
    const bool site = reglages.repere == RepereScan::Site;
    if (site && !georeference.definie)
        throw ErreurConversion(QStringLiteral(
            "Le scan est donné en coordonnées du chantier mais le tir n'a pas de géoréférence "
            "de la station : donnez-la, ou dites que le scan est dans le repère de la station"));
    const std::optional<Georeference> versInstrument =
        site ? std::optional<Georeference>(georeference) : std::nullopt;
    const std::map<int, Boite> corridors = CorridorsDesFronts(releve, reglages.elargissement);
    ReductionScan reduction(versInstrument, Boites(corridors), reglages.grille);
    ScanFace scan = LectureScan(nomFichier, &reduction, suivi);
    // A mesh file without faces is a cloud whose points the reader kept whole.
    if (scan.triangles.empty() && scan.points.size() == scan.pointsLus &&
        (scan.format == QStringLiteral("obj") || scan.format == QStringLiteral("dxf"))) {
        std::vector<Vecteur3> tous = std::move(scan.points);
        scan.points.clear();
        for (Vecteur3 p : tous)
            if (reduction.garde(p, scan.points))
                scan.points.push_back(p);
    }
    FaceScanneeReleve r;
    r.format = scan.format;
    r.variante = scan.variante;
    r.pointsLus = scan.pointsLus;
    r.trianglesLus = scan.triangles.size();
    r.boite = scan.boite;
    r.espacement = EspacementMedian(scan.points);
    // A cloud's points came through the reduction, already turned; a mesh's are turned here.
    const bool nuage = scan.triangles.empty();
    if (!nuage && versInstrument)
        for (Vecteur3 &p : scan.points)
            p = versInstrument->instrument(p);
    r.pointsRetenus = nuage ? scan.points.size() : SommetsDansCorridors(scan, corridors);
    r.faces = FacesDuScan(scan, corridors, reglages);
    r.triangles = r.faces.triangles();
    return r;
}

} // namespace talvex
