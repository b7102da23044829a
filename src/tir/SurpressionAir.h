#pragma once

#include "format/FormatSettings.h"
#include "model/ParametresTir.h"

#include <QStringList>

#include <optional>

namespace talvex
{

// Air overpressure at the nearest structure by the site law P = Ka (D / Q^1/3)^-betaa, Pa, and
// its level L = 20 log10(P / 20 µPa), dB. A figure is left out when one of its inputs is: the
// site constants have no default.
struct EstimationSurpression {
    std::optional<double> charge;          // Q, the charge per delay, kg
    std::optional<double> distanceReduite; // D / Q^1/3, m/kg^1/3
    std::optional<double> pression;        // Pa
    std::optional<double> niveau;          // dB
    std::optional<double> distanceLimite;  // where the level falls to the limit, m
};

// Q is the charge per delay; nothing fired leaves every other figure out.
EstimationSurpression EstimeSurpression(double chargeParRetard, const ParametresTir &p);

// The estimate as the window, the report and the page write it; nothing unless both site
// constants are set.
QStringList TextesSurpression(const EstimationSurpression &s, const ParametresTir &p,
                              const FormatSettings &f);

} // namespace talvex
