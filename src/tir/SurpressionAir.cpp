#include "tir/SurpressionAir.h"

#include "format/NombreTexte.h"
#include "model/SaisieParametre.h"

#include <cmath>

namespace talvex
{

namespace
{

constexpr double PressionReference = 20e-6; // Pa, the threshold of hearing

} // namespace

EstimationSurpression EstimeSurpression(double chargeParRetard, const ParametresTir &p)
{
    EstimationSurpression s;
    s.charge = chargeParRetard;
    if (!(chargeParRetard > 0))
        return s;
    const double racine = std::cbrt(chargeParRetard);
    const bool loi = p.loiAirK && p.loiAirBeta;
    if (p.distanceOuvrage) {
        s.distanceReduite = *p.distanceOuvrage / racine;
        if (loi) {
            s.pression = *p.loiAirK * std::pow(*s.distanceReduite, -*p.loiAirBeta);
            // A pressure that vanished in the power has no level to give.
            if (*s.pression > 0)
                s.niveau = 20 * std::log10(*s.pression / PressionReference);
        }
    }
    if (loi && p.surpressionLimite) {
        const double limite = PressionReference * std::pow(10, *p.surpressionLimite / 20);
        // A vanishing exponent sends the distance past any double: none is given then.
        if (const double d = racine * std::pow(*p.loiAirK / limite, 1 / *p.loiAirBeta);
            std::isfinite(d))
            s.distanceLimite = d;
    }
    return s;
}

QStringList TextesSurpression(const EstimationSurpression &s, const ParametresTir &p,
                              const FormatSettings &f)
{
    if (!p.loiAirK || !p.loiAirBeta || !s.charge || !(*s.charge > 0))
        return {};
    QStringList textes;
    if (s.pression && s.niveau)
        textes << QStringLiteral("Surpression aérienne estimée (loi de site) : %1 Pa, %2 dB")
                      .arg(FloatToStrF(*s.pression, 15, 4, f), FloatToStrF(*s.niveau, 15, 1, f));
    else
        textes << QStringLiteral(
            "Surpression aérienne estimée (loi de site) : sans distance de l'ouvrage");
    // Whole metres, rounded up, as the vibration's limit distance.
    if (s.distanceLimite)
        textes << QStringLiteral("Distance où la surpression atteint %1 dB (loi de site) : %2 m")
                      .arg(TexteParametre(*p.surpressionLimite, f),
                           FloatToStrF(std::ceil(*s.distanceLimite), 15, 0, f));
    return textes;
}

} // namespace talvex
