#include "FaceCli.h"

#include "files/FaceScanneeReleve.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "geometry/ControleBanquettes.h"
#include "geometry/Georeference.h"

#include <cstdio>

namespace talvex
{

namespace
{

RepereScan Repere(const ArgumentsCli &arguments, const Georeference &g)
{
    const QString repere = arguments.option(QStringLiteral("--repere"));
    if (repere.isEmpty())
        return g.definie ? RepereScan::Site : RepereScan::Station;
    if (repere == QStringLiteral("site"))
        return RepereScan::Site;
    if (repere == QStringLiteral("station"))
        return RepereScan::Station;
    throw ErreurConversion(
        QStringLiteral("--repere attend « site » ou « station », pas « %1 »").arg(repere));
}

} // namespace

FacesScannees FacesCli(const ArgumentsCli &arguments, const TReleve &releve,
                       const ParametresTir &parametres)
{
    const QString scan = arguments.option(QStringLiteral("--face"));
    if (scan.isEmpty() || arguments.drapeau(QStringLiteral("--sans-face")))
        return {};
    const Georeference g = GeoreferenceDe(parametres);
    ReglagesScan reglages;
    reglages.repere = Repere(arguments, g);
    return LectureFaceScanneeReleve(scan, releve, g, reglages).faces;
}

QStringList OptionsFace()
{
    return {QStringLiteral("--face"), QStringLiteral("--repere")};
}

QStringList DrapeauxFace()
{
    return {QStringLiteral("--sans-face")};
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
