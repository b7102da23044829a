/*
 * Estimates ground vibration from the charge per delay and words the result in French. The
 * overload taking sequences reduces them to one charge and passes it to the other, which applies
 * the site law. TextesVibration then reads which figures are present to choose its lines, so it
 * must be given the same parameters as the estimate.
 */
#include "tir/Vibration.h"

#include "format/NombreTexte.h"
#include "model/SaisieParametre.h"

#include <algorithm>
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

EstimationVibration EstimeVibration(double chargeParRetard, const ParametresTir &p)
{
    EstimationVibration v;
    const double q = chargeParRetard;
    v.chargeInstantanee = q;
    // Written as a negation so that a NaN charge stops here too. The charge itself is already
    // stored, which lets the text show 0 kg.
    if (!(q > 0))
        return v;
    // With Q = 100 kg and D = 200 m the root is 10 and the reduced distance 20. K = 1000 and beta
    // = 2 then give 1000 / 400 = 2.5 mm/s, and a limit of 10 mm/s is reached at 10 x sqrt(100) =
    // 100 m.
    const double racine = std::sqrt(q);
    const bool loi = p.loiK && p.loiBeta;
    if (p.distanceOuvrage) {
        v.distanceReduite = *p.distanceOuvrage / racine;
        if (loi)
            v.vitesse = *p.loiK * std::pow(*v.distanceReduite, -*p.loiBeta);
    }
    // A tiny exponent within its range sends the distance past any number: none is given.
    if (loi && p.vitesseLimite)
        if (const double d = racine * std::pow(*p.loiK / *p.vitesseLimite, 1 / *p.loiBeta);
            std::isfinite(d))
            v.distanceLimite = d;
    return v;
}

EstimationVibration EstimeVibration(const std::vector<SequenceTir> &sequences,
                                    const ParametresTir &p)
{
    // Stays empty when no sequence has a hole, which is kept apart from a charge of zero: the
    // first reads "aucun trou", the second 0 kg.
    std::optional<double> q;
    for (const SequenceTir &s : sequences)
        if (!s.trous.empty())
            q = std::max(q.value_or(0), s.chargeParRetard.charge);
    return q ? EstimeVibration(*q, p) : EstimationVibration{};
}

QStringList TextesVibration(const EstimationVibration &v, const ParametresTir &p,
                            const FormatSettings &f)
{
    if (!v.chargeInstantanee)
        return {QStringLiteral("Charge par retard : aucun trou")};
    QStringList textes{
        QStringLiteral("Charge par retard : %1 kg (fenêtre de %2 ms)")
            .arg(Nombre(*v.chargeInstantanee, 1, f), TexteParametre(p.fenetreEffective(), f))};
    if (!(*v.chargeInstantanee > 0))
        return textes;
    // The charge is positive from here on, so a missing reduced distance can only mean that the
    // distance to the structure is not set.
    textes << (v.distanceReduite ? QStringLiteral("Distance réduite : %1 m/kg^1/2")
                                       .arg(Nombre(*v.distanceReduite, 2, f))
                                 : QStringLiteral("Distance réduite : sans distance de l'ouvrage"));
    if (!p.loiK || !p.loiBeta)
        return textes << QStringLiteral(
                   "Vitesse particulaire : non estimée (constantes K et β non renseignées)");
    // Both constants are set at this point, so the velocity is missing only for want of that
    // distance.
    textes << (v.vitesse ? QStringLiteral("Vitesse particulaire estimée (loi de site) : %1 mm/s")
                               .arg(Nombre(*v.vitesse, 2, f))
                         : QStringLiteral("Vitesse particulaire estimée (loi de site) : sans "
                                          "distance de l'ouvrage"));
    // Whole metres, rounded up: a structure nearer than this may feel more than the limit.
    if (v.distanceLimite)
        textes << QStringLiteral("Distance où la vitesse atteint %1 mm/s (loi de site) : %2 m")
                      .arg(TexteParametre(*p.vitesseLimite, f),
                           Nombre(std::ceil(*v.distanceLimite), 0, f));
    else if (p.vitesseLimite)
        textes << QStringLiteral("Distance où la vitesse atteint %1 mm/s (loi de site) : hors de "
                                 "portée (exposant β trop petit)")
                      .arg(TexteParametre(*p.vitesseLimite, f));
    else
        textes << QStringLiteral("Distance limite (loi de site) : sans vitesse limite");
    return textes;
}

} // namespace talvex
