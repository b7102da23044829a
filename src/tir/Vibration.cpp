/*
 * Estimates ground vibration from the charge fired at one delay and words the result. The plan
 * overload picks the largest hole charge and passes it to the other one, which fills only the
 * figures its inputs allow. TextesVibration then reads which figures are absent to say why.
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

// Worked case: 50 kg with 2 holes per delay gives q = 100 and racine = 10. At 200 m the reduced
// distance is 20; with K = 2000 and beta = 2 the velocity is 2000 / 400 = 5 mm/s.
EstimationVibration EstimeVibration(double chargeMaximale, const ParametresTir &p)
{
    EstimationVibration v;
    const double q = chargeMaximale * p.trousParRetardEffectif();
    v.chargeInstantanee = q;
    // Written as a negation so that NaN stops here too; q is the divisor's source below. The
    // charge itself stays set, even at 0.
    if (!(q > 0))
        return v;
    const double racine = std::sqrt(q);
    const bool loi = p.loiK && p.loiBeta;
    if (p.distanceOuvrage) {
        v.distanceReduite = *p.distanceOuvrage / racine;
        if (loi)
            v.vitesse = *p.loiK * std::pow(*v.distanceReduite, -*p.loiBeta);
    }
    // The site law solved for D. With the figures above and a limit of 5 mm/s: 10 * (2000 /
    // 5)^(1/2) = 200 m, the distance that gave 5 mm/s.
    if (loi && p.vitesseLimite)
        v.distanceLimite = racine * std::pow(*p.loiK / *p.vitesseLimite, 1 / *p.loiBeta);
    return v;
}

EstimationVibration EstimeVibration(const PlanChargement &plan, const ParametresTir &p)
{
    if (plan.trous.empty())
        return {};
    // The list is known not to be empty here, so the iterator can be dereferenced.
    const auto plusChargee = std::max_element(plan.trous.begin(), plan.trous.end(),
                                              [](const LigneCharge &a, const LigneCharge &b) {
                                                  return a.calcul.charge < b.calcul.charge;
                                              });
    return EstimeVibration(plusChargee->calcul.charge, p);
}

// p must be the parameters v was estimated from: the limit is dereferenced on the strength of
// v.distanceLimite alone.
QStringList TextesVibration(const EstimationVibration &v, const ParametresTir &p,
                            const FormatSettings &f)
{
    // Only a default estimate, as a plan without holes gives, lacks this figure; a zero charge is
    // handled further down.
    if (!v.chargeInstantanee)
        return {QStringLiteral("Charge instantanée : aucun trou")};
    QStringList textes{QStringLiteral("Charge instantanée : %1 kg (%2 trou(s) par retard)")
                           .arg(Nombre(*v.chargeInstantanee, 1, f),
                                TexteParametre(p.trousParRetardEffectif(), f))};
    if (!(*v.chargeInstantanee > 0))
        return textes;
    textes << (v.distanceReduite ? QStringLiteral("Distance réduite : %1 m/kg^1/2")
                                       .arg(Nombre(*v.distanceReduite, 2, f))
                                 : QStringLiteral("Distance réduite : sans distance de l'ouvrage"));
    if (!p.loiK || !p.loiBeta)
        return textes << QStringLiteral(
                   "Vitesse particulaire : non estimée (constantes K et β non renseignées)");
    textes << (v.vitesse ? QStringLiteral("Vitesse particulaire estimée (loi de site) : %1 mm/s")
                               .arg(Nombre(*v.vitesse, 2, f))
                         : QStringLiteral("Vitesse particulaire estimée (loi de site) : sans "
                                          "distance de l'ouvrage"));
    // Whole metres, rounded up: a structure nearer than this may feel more than the limit.
    if (v.distanceLimite)
        textes << QStringLiteral("Distance où la vitesse atteint %1 mm/s (loi de site) : %2 m")
                      .arg(TexteParametre(*p.vitesseLimite, f),
                           Nombre(std::ceil(*v.distanceLimite), 0, f));
    else
        textes << QStringLiteral("Distance limite (loi de site) : sans vitesse limite");
    return textes;
}

} // namespace talvex
