/*
 * Turns a scan association into a small JSON text and back, and loads or saves it beside its
 * survey. The survey's name serves twice: it gives the association's own file name, and its folder
 * is the base the scan's path is written relative to and resolved against, so writing and reading
 * need the same survey name. Reading checks the syntax, then the format, version, scan path and
 * frame, and stops at the first refusal.
 */
#include "files/AssociationScan.h"

#include "files/ContenuFichier.h"
#include "files/EcritureAtomique.h"
#include "files/JsonStrict.h"
#include "format/ErreurConversion.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace talvex
{

namespace
{

const QString NomFormat = QStringLiteral("talvex-scan");
constexpr int Version = 1;

[[noreturn]] void Refus(const QString &raison)
{
    throw ErreurConversion(QStringLiteral("Fichier d'association de scan : %1").arg(raison));
}

// A bare name such as "tir.rel" resolves against the working directory, so the folder is absolute
// whatever form the name has.
QDir DossierDe(const QString &nomReleve)
{
    return QFileInfo(nomReleve).absoluteDir();
}

QString TexteRepere(RepereScan r)
{
    return r == RepereScan::Site ? QStringLiteral("site") : QStringLiteral("station");
}

// Compared as JSON values: a number, a missing key (undefined) or another case such as "Site"
// equals neither and is refused.
RepereScan Repere(const QJsonValue &v)
{
    if (v == QJsonValue(QStringLiteral("site")))
        return RepereScan::Site;
    if (v == QJsonValue(QStringLiteral("station")))
        return RepereScan::Station;
    Refus(QStringLiteral("« repere » vaut « site » ou « station »"));
}

} // namespace

QString NomAssociationScan(const QString &nomReleve)
{
    const QFileInfo info(nomReleve);
    // Only the last suffix is replaced: "tir.2.rel" gives "tir.2.scan".
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".scan"));
}

QByteArray TexteAssociationScan(const AssociationScan &a, const QString &nomReleve)
{
    // For the survey /a/tir.rel and the scan /a/scans/f.ply, "fichier" holds "scans/f.ply", with
    // forward slashes on every system.
    const QJsonObject o{
        {QStringLiteral("format"), NomFormat},
        {QStringLiteral("version"), Version},
        {QStringLiteral("fichier"),
         QDir::fromNativeSeparators(DossierDe(nomReleve).relativeFilePath(a.fichier))},
        {QStringLiteral("repere"), TexteRepere(a.repere)}};
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

AssociationScan LectureAssociationScan(const QByteArray &texte, const QString &nomReleve)
{
    // Must come first: fromJson below is not asked for its error, and a text it cannot parse would
    // show only as an empty object.
    if (const QString defaut = DefautJsonStrict(texte); !defaut.isEmpty())
        Refus(defaut);
    const QJsonObject o = QJsonDocument::fromJson(texte).object();
    if (o.value(QStringLiteral("format")) != QJsonValue(NomFormat))
        Refus(QStringLiteral("« format » n'est pas « %1 »").arg(NomFormat));
    if (o.value(QStringLiteral("version")) != QJsonValue(Version))
        Refus(QStringLiteral("version inconnue (Talvex lit la version %1)").arg(Version));
    const QJsonValue fichier = o.value(QStringLiteral("fichier"));
    if (!fichier.isString() || fichier.toString().isEmpty())
        Refus(QStringLiteral("« fichier » doit nommer le scan"));
    // A path already absolute is kept, a relative one starts at the survey's folder: "../s/f.ply"
    // beside /a/b/tir.rel gives /a/s/f.ply. Whether the scan exists is not checked here.
    return {QDir::cleanPath(DossierDe(nomReleve).absoluteFilePath(fichier.toString())),
            Repere(o.value(QStringLiteral("repere")))};
}

AssociationScan ChargementAssociationScan(const QString &nomReleve)
{
    const QString nom = NomAssociationScan(nomReleve);
    return LectureAssociationScan(ContenuFichier(nom, GenreFichier::AssociationScan), nomReleve);
}

void EnregistrementAssociationScan(const QString &nomReleve, const AssociationScan &a)
{
    EcritureAtomique(NomAssociationScan(nomReleve), TexteAssociationScan(a, nomReleve));
}

} // namespace talvex
