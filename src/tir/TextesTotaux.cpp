/*
 * Words a front's totals in French, with numbers written by the given format settings. Absent
 * figures become a phrase instead of a number, so each function returns text in every case.
 */
#include "tir/TextesTotaux.h"

#include "format/NombreTexte.h"

#include <cmath>

namespace talvex
{

namespace
{

QString Nombre(double v, int decimales, const FormatSettings &f)
{
    return FloatToStrF(v, 15, decimales, f);
}

} // namespace

QStringList TextesTotaux(const TotauxFront &t, const FormatSettings &f)
{
    return {QStringLiteral("Charge totale : %1 kg").arg(Nombre(t.chargeTotale, 1, f)),
            QStringLiteral("Volume total : %1 m³").arg(Nombre(t.volumeTotal, 1, f)),
            t.consommation
                ? QStringLiteral("Consommation : %1 kg/m³").arg(Nombre(*t.consommation, 3, f))
                : QStringLiteral("Consommation : sans volume")};
}

// A distance of 120.2 m reads 121.
QString TexteDistanceSecurite(const TotauxFront &t, const FormatSettings &f)
{
    // Whole metres, rounded up: a clearance is never shown shorter than computed.
    if (t.distanceSecurite)
        return QStringLiteral("Distance de sécurité : %1 m")
            .arg(Nombre(std::ceil(*t.distanceSecurite), 0, f));
    // With no distance, the charge tells the two causes apart: a charged hole had no bound, or
    // nothing was charged at all.
    if (t.chargeTotale > 0)
        return QStringLiteral("Distance de sécurité : non bornée (trou hors du massif)");
    return QStringLiteral("Distance de sécurité : aucune charge");
}

} // namespace talvex
