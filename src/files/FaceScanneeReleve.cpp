/*
 * Turns a scan file into the faces of a survey's fronts, along with the counts and settings the
 * result depends on. Corridors are derived from the survey first; the points then go through a
 * reduction built on them, are brought to the instrument's frame and reach FacesDuScan. One
 * `suivi` object carries the progress and the stop flag through the two long steps.
 * CorridorsDuScan and GeoreferenceDuScan recompute what a reading would use now, so that a caller
 * can compare it with what a result has stored.
 */
#include "files/FaceScanneeReleve.h"

#include "files/LectureScan.h"
#include "format/ErreurConversion.h"
#include "geometry/CorridorScan.h"
#include "geometry/EspacementMedian.h"
#include "geometry/FacesDuScan.h"
#include "geometry/ReductionScan.h"

#include <QDir>
#include <QStringList>

namespace talvex
{

namespace
{

// The share of the progress bar the reading takes; the faces made take the rest.
constexpr double PartLecture = 0.8;

// Drops the front numbers; the boxes follow the map's order, by ascending front.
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
    // Tested before the file is read, so that a long reading is not spent on a scan that cannot be
    // placed.
    if (site && !georeference.definie)
        throw ErreurConversion(QStringLiteral(
            "Le scan est donné en coordonnées du chantier mais le tir n'a pas de géoréférence "
            "de la station : donnez-la, ou dites que le scan est dans le repère de la station"));
    FaceScanneeReleve r;
    // Empty for a scan in the station's frame, which also keeps the mesh loop further down from
    // turning its vertices.
    const std::optional<Georeference> versInstrument =
        site ? std::optional<Georeference>(georeference) : std::nullopt;
    const std::map<int, Boite> corridors = CorridorsDesFronts(releve, reglages.elargissement);
    r.corridors = corridors;
    r.georeference = GeoreferenceDuScan(georeference, reglages.repere);
    ReductionScan reduction(versInstrument, Boites(corridors), reglages.grille);
    if (suivi)
        suivi->etendue = PartLecture;
    ScanFace scan = LectureScan(nomFichier, &reduction, suivi);
    // A mesh file without faces is a cloud whose points the reader kept whole.
    if (scan.triangles.empty() && scan.points.size() == scan.pointsLus &&
        (scan.format == QStringLiteral("obj") || scan.format == QStringLiteral("dxf"))) {
        // Moved aside so that `scan.points` restarts empty: `garde` is handed the points kept so
        // far at each call. `pointsLus` still tells how many the file held.
        std::vector<Vecteur3> tous = std::move(scan.points);
        scan.points.clear();
        for (Vecteur3 p : tous)
            if (reduction.garde(p, scan.points))
                scan.points.push_back(p);
    }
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
    // For a cloud the length of the list is the count. A mesh's vertices are counted against the
    // corridors, so they must have been turned by now.
    r.pointsRetenus = nuage ? scan.points.size() : SommetsDansCorridors(scan, corridors);
    std::function<void(double)> avance;
    std::function<void(int)> commence;
    if (suivi) {
        // The second phase starts where the reading ended: from 0.8, over the remaining 1 - 0.8 =
        // 0.2 of the bar.
        suivi->debut = PartLecture;
        suivi->etendue = 1 - PartLecture;
        avance = [suivi](double part) { suivi->avance(part); };
        commence = suivi->constructionFace;
    }
    r.faces =
        FacesDuScan(scan, corridors, reglages, avance, suivi ? &suivi->annule : nullptr, commence);
    // Tested once more after FacesDuScan returns, so that faces made while a stop was asked for
    // are dropped instead of being returned as a full result.
    if (suivi && suivi->annule)
        throw ErreurConversion(QStringLiteral("Lecture du scan annulée"));
    r.faces.mesureEcarts(releve);
    r.triangles = r.faces.triangles();
    for (const auto &[front, corridor] : corridors)
        if (!r.faces.du(front))
            r.frontsNonAtteints.push_back(front);
    return r;
}

// Takes the default widening of ReglagesScan, so the boxes compare with those of a scan read with
// that same widening.
std::map<int, Boite> CorridorsDuScan(const TReleve &releve)
{
    return CorridorsDesFronts(releve, ReglagesScan{}.elargissement);
}

// A scan in the station's frame gets a default georeference, so a later change to the shot's own
// does not make its faces look out of date.
Georeference GeoreferenceDuScan(const Georeference &georeference, RepereScan repere)
{
    return repere == RepereScan::Site ? georeference : Georeference{};
}

QString MessageFrontsNonAtteints(const QString &nomFichier, const std::vector<int> &fronts)
{
    if (fronts.empty())
        return {};
    QStringList numeros;
    for (const int front : fronts)
        numeros << QString::number(front);
    const QString scan = QDir::toNativeSeparators(nomFichier);
    // Both texts go to one `arg` call, which fills the two places at once: a "%2" inside the file
    // name stays as it is.
    return fronts.size() == 1
               ? QStringLiteral("Le scan « %1 » n'atteint pas le front %2 : ses trous sont "
                                "contrôlés contre la face de ses profils.")
                     .arg(scan, numeros.front())
               : QStringLiteral("Le scan « %1 » n'atteint pas les fronts %2 : leurs trous sont "
                                "contrôlés contre la face de leurs profils.")
                     .arg(scan, numeros.join(QStringLiteral(", ")));
}

} // namespace talvex
