#include "CommandeFace.h"

#include "ArgumentsCli.h"
#include "EcritureJson.h"
#include "files/LectureScan.h"
#include "format/NombreTexte.h"
#include "geometry/Boite.h"
#include "geometry/EspacementMedian.h"

#include <QDir>

#include <cstdio>
#include <optional>

namespace talvex
{

namespace
{

struct ResumeScan {
    ScanFace scan;
    std::optional<Boite> boite; // none without a point
    std::optional<double> espacement;
};

ResumeScan Resume(ScanFace scan)
{
    ResumeScan r;
    if (!scan.points.empty()) {
        r.boite.emplace();
        for (const Vecteur3 &p : scan.points)
            r.boite->ajoute(p);
    }
    r.espacement = EspacementMedian(scan.points);
    r.scan = std::move(scan);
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
    json.champ("format", r.scan.format);
    json.champ("points", static_cast<double>(r.scan.points.size()));
    json.cle("triangles");
    if (r.scan.triangles.empty())
        json.valeurNulle();
    else
        json.valeur(static_cast<double>(r.scan.triangles.size()));
    json.cle("boite");
    if (r.boite) {
        json.debutObjet();
        json.champ("min", Point(r.boite->bas));
        json.champ("max", Point(r.boite->haut));
        json.finObjet();
    } else
        json.valeurNulle();
    json.champ("espacement_median", r.espacement);
    json.finObjet();
    json.termine();
}

QString Libelle(const QString &format)
{
    return format == QStringLiteral("texte") ? QStringLiteral("nuage de points texte")
                                             : format.toUpper();
}

QString Metres(double v, const FormatSettings &f)
{
    return FloatToStrF(v, 18, 3, f);
}

QString Etendue(const char *axe, double bas, double haut, const FormatSettings &f)
{
    return QStringLiteral("%1 de %2 à %3").arg(QLatin1String(axe), Metres(bas, f), Metres(haut, f));
}

void Texte(const QString &nomFichier, const ResumeScan &r, const FormatSettings &f)
{
    QString texte = QStringLiteral("Scan : %1\n").arg(QDir::toNativeSeparators(nomFichier));
    texte +=
        r.scan.variante.isEmpty()
            ? QStringLiteral("Format : %1\n").arg(Libelle(r.scan.format))
            : QStringLiteral("Format : %1 (%2)\n").arg(Libelle(r.scan.format), r.scan.variante);
    texte +=
        QStringLiteral("Points : %1\n").arg(IntToStr(static_cast<long long>(r.scan.points.size())));
    texte += r.scan.triangles.empty()
                 ? QStringLiteral("Triangles : aucun (nuage de points)\n")
                 : QStringLiteral("Triangles : %1\n")
                       .arg(IntToStr(static_cast<long long>(r.scan.triangles.size())));
    if (r.boite)
        texte += QStringLiteral("Boîte : %1 ; %2 ; %3\n")
                     .arg(Etendue("X", r.boite->bas.x, r.boite->haut.x, f),
                          Etendue("Y", r.boite->bas.y, r.boite->haut.y, f),
                          Etendue("Z", r.boite->bas.z, r.boite->haut.z, f));
    texte += r.espacement
                 ? QStringLiteral("Espacement médian : %1 m\n").arg(Metres(*r.espacement, f))
                 : QStringLiteral("Espacement médian : —\n");
    std::fputs(texte.toUtf8().constData(), stdout);
}

} // namespace

int CommandeFace(const QStringList &mots)
{
    const ArgumentsCli arguments =
        LectureArguments(mots, {QStringLiteral("--locale")}, 1, {QStringLiteral("--json")});
    const FormatSettings f = ReglagesFormat(arguments);
    const QString nomFichier = arguments.positionnels.first();
    const ResumeScan r = Resume(LectureScan(nomFichier));
    if (arguments.drapeau(QStringLiteral("--json")))
        Json(r);
    else
        Texte(nomFichier, r, f);
    return 0;
}

} // namespace talvex
