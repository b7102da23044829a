#include "FaceCli.h"

#include "files/AssociationScan.h"
#include "files/FaceScanneeReleve.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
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

const QString SansFace = QStringLiteral("--sans-face");

} // namespace

RepereScan RepereCli(const ArgumentsCli &arguments, std::optional<RepereScan> associe,
                     const Georeference &g)
{
    const QString repere = arguments.option(QStringLiteral("--repere"));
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
    if (arguments.drapeau(SansFace))
        return {};
    if (scan.isEmpty()) {
        const QString association = FichierAssocie(arguments, SansFace, NomAssociationScan);
        if (association.isEmpty())
            return {};
        const AssociationScan a = ChargementAssociationScan(arguments.positionnels.value(0));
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
    reglages.repere = RepereCli(arguments, repere, g);
    return LectureFaceScanneeReleve(scan, releve, g, reglages).faces;
}

QStringList OptionsFace()
{
    return {QStringLiteral("--face"), QStringLiteral("--repere")};
}

QStringList DrapeauxFace()
{
    return {SansFace};
}

void AlerteEcartScan(const std::vector<LigneControle> &lignes, const FormatSettings &f)
{
    for (const LigneControle &l : lignes)
        if (l.ecartScan && l.ecartScan->mediane > EcartScanAlerte)
            std::fputs(QStringLiteral("Attention : le profil du trou %1 (front %2) s'écarte du "
                                      "scan de %3 m en médiane ; vérifiez la géoréférence et la "
                                      "date du scan\n")
                           .arg(l.numeroTrou)
                           .arg(l.numeroFront)
                           .arg(FloatToStrF(l.ecartScan->mediane, 15, 2, f))
                           .toUtf8()
                           .constData(),
                       stderr);
}

} // namespace talvex
