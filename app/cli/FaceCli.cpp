/*
 * Settles which scan, if any, supplies the faces of the hole profiles and in which frame it is
 * read. FacesCli picks the file first, then asks RepereCli for the frame, then reads the scan.
 * Warnings go to the error output and still leave a usable result.
 */
#include "FaceCli.h"

#include "files/AssociationScan.h"
#include "files/FaceScanneeReleve.h"
#include "files/TexteControle.h"
#include "format/ErreurConversion.h"
#include "geometry/ControleBanquettes.h"
#include "geometry/Georeference.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <optional>

namespace talvex
{

namespace
{

// Tested as a flag, handed to FichierAssocie and listed by DrapeauxFace, so the three uses must
// share one spelling.
const QString SansFace = QStringLiteral("--sans-face");

} // namespace

RepereScan RepereCli(const ArgumentsCli &arguments, std::optional<RepereScan> associe,
                     const Georeference &g)
{
    const QString repere = arguments.option(QStringLiteral("--repere"));
    // The association wins over the georeference: with associe = Station and g.definie true, the
    // result is Station.
    if (repere.isEmpty())
        return associe.value_or(g.definie ? RepereScan::Site : RepereScan::Station);
    if (repere == QStringLiteral("site"))
        return RepereScan::Site;
    if (repere == QStringLiteral("station"))
        return RepereScan::Station;
    throw ErreurConversion(
        QStringLiteral("--repere attend « site » ou « station », pas « %1 »").arg(repere));
}

FacesScannees FacesCli(const ArgumentsCli &arguments, const TReleve &releve,
                       const ParametresTir &parametres)
{
    QString scan = arguments.option(QStringLiteral("--face"));
    std::optional<RepereScan> repere;
    // Tested before the scan name is looked at, so --sans-face wins even when --face is given too.
    if (arguments.drapeau(SansFace))
        return {};
    if (scan.isEmpty()) {
        const QString association = FichierAssocie(arguments, SansFace, NomAssociationScan);
        if (association.isEmpty())
            return {};
        const AssociationScan a = ChargementAssociationScan(arguments.positionnels.value(0));
        // isFile is false for a directory as well as for a missing path. A scan named by --face
        // skips this test and goes straight to the reader.
        if (!QFileInfo(a.fichier).isFile()) {
            std::fputs(QStringLiteral("Attention : le scan associé au relevé « %1 » est "
                                      "introuvable ; les faces des profils sont utilisées\n")
                           .arg(QDir::toNativeSeparators(a.fichier))
                           .toUtf8()
                           .constData(),
                       stderr);
            return {};
        }
        scan = a.fichier;
        repere = a.repere;
    }
    const Georeference g = GeoreferenceDe(parametres);
    ReglagesScan reglages;
    // `repere` is still empty when the scan came from --face, so an association's frame is never
    // applied to another scan.
    reglages.repere = RepereCli(arguments, repere, g);
    FaceScanneeReleve lu = LectureFaceScanneeReleve(scan, releve, g, reglages);
    if (const QString avis = MessageFrontsNonAtteints(scan, lu.frontsNonAtteints); !avis.isEmpty())
        std::fputs(QStringLiteral("Attention : %1\n").arg(avis).toUtf8().constData(), stderr);
    // A member of a local is not moved implicitly on return; without std::move the faces would be
    // copied.
    return std::move(lu.faces);
}

QStringList OptionsFace()
{
    return {QStringLiteral("--face"), QStringLiteral("--repere")};
}

QStringList DrapeauxFace()
{
    return {SansFace};
}

void AlerteEcartScanCli(const std::vector<LigneControle> &lignes, const FormatSettings &f)
{
    if (const QString alerte = AlerteEcartScan(lignes, f); !alerte.isEmpty())
        std::fputs((alerte + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

} // namespace talvex
