/*
 * Reads a scan of the face and sums up its format, counts, extent and point spacing as text or
 * JSON. Without --releve the scan is read by itself; with it, the scan is read against a survey,
 * which adds the points kept and the fronts not reached. Both ways fill the same summary, so the
 * two writers need not know which was taken, except through its optional fields.
 */
#include "CommandeFace.h"

#include "ArgumentsCli.h"
#include "EcritureJson.h"
#include "FaceCli.h"
#include "FormatsFichier.h"
#include "ParametresTirCli.h"
#include "files/FaceScanneeReleve.h"
#include "files/LectureScan.h"
#include "format/NombreTexte.h"
#include "geometry/Boite.h"
#include "geometry/EspacementMedian.h"

#include <QDir>
#include <QStringList>

#include <cstdio>
#include <optional>

namespace talvex
{

namespace
{

// Both functions below fill it by position, so a field added or moved here must be moved there
// too. An empty optional means "not known", which differs from a zero count or an empty list.
struct ResumeScan {
    QString format;
    QString variante;
    std::uint64_t points = 0;
    std::optional<std::uint64_t> retenus; // with a survey only
    std::uint64_t triangles = 0;
    std::optional<Boite> boite; // none without a point
    std::optional<double> espacement;
    std::optional<std::vector<int>> frontsNonAtteints; // with a survey only
};

ResumeScan Resume(const ScanFace &scan)
{
    // The count comes from pointsLus and not from the size of scan.points, while the median
    // spacing is taken over scan.points.
    ResumeScan r{scan.format,
                 scan.variante,
                 scan.pointsLus,
                 std::nullopt,
                 scan.triangles.size(),
                 std::nullopt,
                 EspacementMedian(scan.points),
                 std::nullopt};
    // The scan has a box member even when no point was read, so the count decides whether it means
    // anything.
    if (scan.pointsLus > 0)
        r.boite = scan.boite;
    return r;
}

// The scan read for the survey of --releve, in its corridors and on its grid.
ResumeScan ResumePourReleve(const ArgumentsCli &arguments, const QString &nomFichier,
                            const FormatSettings &f)
{
    // The positional argument of this command is the scan. In this copy the survey takes its
    // place, so that the helpers shared with the other commands find it where they expect it.
    ArgumentsCli pourReleve = arguments;
    pourReleve.positionnels = {arguments.option(QStringLiteral("--releve"))};
    const ParametresTir parametres = ParametresTirCli(pourReleve, f).parametres;
    const auto releve = ReleveDesArguments(pourReleve, f);
    const Georeference g = GeoreferenceDe(parametres);
    ReglagesScan reglages;
    // Takes the command's own arguments, not the copy, and the same georeference as the reading
    // below, so that both agree on the frame.
    reglages.repere = RepereCli(arguments, std::nullopt, g);
    const FaceScanneeReleve lu = LectureFaceScanneeReleve(nomFichier, *releve, g, reglages);
    ResumeScan r{lu.format,       lu.variante,  lu.pointsLus,  lu.pointsRetenus,
                 lu.trianglesLus, std::nullopt, lu.espacement, lu.frontsNonAtteints};
    if (lu.pointsLus > 0)
        r.boite = lu.boite;
    return r;
}

TPoint Point(Vecteur3 v)
{
    return {v.x, v.y, v.z};
}

void Json(const ResumeScan &r)
{
    EcritureJson json(stdout);
    json.debutObjet();
    json.champ("format", r.format);
    // Counts go out as doubles, which hold integers exactly up to 2^53 = 9007199254740992.
    json.champ("points", static_cast<double>(r.points));
    json.champ("points_retenus",
               r.retenus ? std::optional<double>(static_cast<double>(*r.retenus)) : std::nullopt);
    json.cle("triangles");
    // A scan without triangles is a point cloud: null says so, where the text output puts it in
    // words.
    if (r.triangles == 0)
        json.valeurNulle();
    else
        json.valeur(static_cast<double>(r.triangles));
    json.cle("boite");
    if (r.boite) {
        json.debutObjet();
        json.champ("min", Point(r.boite->bas));
        json.champ("max", Point(r.boite->haut));
        json.finObjet();
    } else
        json.valeurNulle();
    json.champ("espacement_median", r.espacement);
    json.cle("fronts_non_atteints");
    // With a survey whose fronts are all reached this gives an empty array, and without a survey
    // null, so a reader can tell the two apart.
    if (r.frontsNonAtteints) {
        json.debutTableau();
        for (const int front : *r.frontsNonAtteints)
            json.valeur(front);
        json.finTableau();
    } else
        json.valeurNulle();
    json.finObjet();
    json.termine();
}

QString Libelle(const QString &format)
{
    // Only "texte" is spelled out; other names are put in capitals, so "ply" would read "PLY".
    return format == QStringLiteral("texte") ? QStringLiteral("nuage de points texte")
                                             : format.toUpper();
}

QString Metres(double v, const FormatSettings &f)
{
    return FloatToStrF(v, 18, 3, f);
}

QString Etendue(const char *axe, double bas, double haut, const FormatSettings &f)
{
    // The three values are replaced in a single pass, so a percent sign inside one of them would
    // not be taken for a marker.
    return QStringLiteral("%1 de %2 à %3").arg(QLatin1String(axe), Metres(bas, f), Metres(haut, f));
}

void Texte(const QString &nomFichier, const ResumeScan &r, const FormatSettings &f)
{
    QString texte = QStringLiteral("Scan : %1\n").arg(QDir::toNativeSeparators(nomFichier));
    texte += r.variante.isEmpty()
                 ? QStringLiteral("Format : %1\n").arg(Libelle(r.format))
                 : QStringLiteral("Format : %1 (%2)\n").arg(Libelle(r.format), r.variante);
    texte += QStringLiteral("Points : %1\n").arg(IntToStr(static_cast<long long>(r.points)));
    if (r.retenus)
        texte += QStringLiteral("Points retenus : %1\n")
                     .arg(IntToStr(static_cast<long long>(*r.retenus)));
    texte +=
        r.triangles == 0
            ? QStringLiteral("Triangles : aucun (nuage de points)\n")
            : QStringLiteral("Triangles : %1\n").arg(IntToStr(static_cast<long long>(r.triangles)));
    if (r.boite)
        texte += QStringLiteral("Boîte : %1 ; %2 ; %3\n")
                     .arg(Etendue("X", r.boite->bas.x, r.boite->haut.x, f),
                          Etendue("Y", r.boite->bas.y, r.boite->haut.y, f),
                          Etendue("Z", r.boite->bas.z, r.boite->haut.z, f));
    texte += r.espacement
                 ? QStringLiteral("Espacement médian : %1 m\n").arg(Metres(*r.espacement, f))
                 : QStringLiteral("Espacement médian : —\n");
    // Unlike the JSON, the text stays silent both without a survey and when every front is
    // reached.
    if (r.frontsNonAtteints && !r.frontsNonAtteints->empty()) {
        QStringList fronts;
        for (const int front : *r.frontsNonAtteints)
            fronts << QString::number(front);
        texte +=
            QStringLiteral("Fronts non atteints : %1\n").arg(fronts.join(QStringLiteral(", ")));
    }
    std::fputs(texte.toUtf8().constData(), stdout);
}

} // namespace

int CommandeFace(const QStringList &mots)
{
    const ArgumentsCli arguments = LectureArguments(
        mots,
        OptionsParametres() << QStringLiteral("--locale") << QStringLiteral("--releve")
                            << QStringLiteral("--repere") << QStringLiteral("--from")
                            << QStringLiteral("--hauteur-mire"),
        1, DrapeauxParametres() << QStringLiteral("--json"));
    const FormatSettings f = ReglagesFormat(arguments);
    const QString nomFichier = arguments.positionnels.first();
    // Only one of the two readings runs. The summary holds its own values, so the temporary scan
    // can go at the end of this statement. An empty --releve counts as none.
    const ResumeScan r = arguments.option(QStringLiteral("--releve")).isEmpty()
                             ? Resume(LectureScan(nomFichier))
                             : ResumePourReleve(arguments, nomFichier, f);
    if (arguments.drapeau(QStringLiteral("--json")))
        Json(r);
    else
        Texte(nomFichier, r, f);
    // Fronts that the scan misses are told in the output alone and do not change the code.
    return 0;
}

} // namespace talvex
