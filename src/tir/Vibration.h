#pragma once

#include "format/FormatSettings.h"
#include "model/ParametresTir.h"
#include "tir/SequenceTir.h"

#include <QStringList>

#include <optional>

namespace talvex
{

// Ground vibration at the nearest structure by the site law PPV = K (D / sqrt(Q))^-beta. Each
// figure is left out when one of its inputs is: the velocity and the limit distance need the
// site constants K and beta, which have no default.
struct EstimationVibration {
    std::optional<double> chargeInstantanee; // Q: the charge per delay, kg
    std::optional<double> distanceReduite;   // D / sqrt(Q), m/kg^1/2
    std::optional<double> vitesse;           // estimated peak particle velocity, mm/s
    std::optional<double> distanceLimite;    // where the velocity falls to the limit, m
};

// Q is the charge per delay (kg); nothing fired (no charge) leaves every other figure out.
EstimationVibration EstimeVibration(double chargeParRetard, const ParametresTir &p);

// From the sequences' largest charge per delay (fronts are fired apart); no figure without a
// hole.
EstimationVibration EstimeVibration(const std::vector<SequenceTir> &sequences,
                                    const ParametresTir &p);

// "Charge par retard : … kg (fenêtre de 8 ms)", "Distance réduite : … m/kg^1/2", then the
// velocity and the limit distance by the site law, or why they are not given; as the window
// and the report write them.
QStringList TextesVibration(const EstimationVibration &v, const ParametresTir &p,
                            const FormatSettings &f);

} // namespace talvex
