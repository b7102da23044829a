#pragma once

#include "model/ParametresTir.h"

#include <vector>

namespace talvex
{

// One field of a window bound to a blast parameter (charging plan, vibration, front design);
// label, unit and range are the parameter's own (DescriptionsParametres).
struct ChampCharge {
    const char *nom; // the field's object name
    std::optional<double> ParametresTir::*valeur;
};

// In the window's order: diameter and density first, which have no default.
const std::vector<ChampCharge> &ChampsCharge();

// The site laws' constants, the distance to the nearest structure and the limits, in the
// window's order.
const std::vector<ChampCharge> &ChampsVibration();

// The rows, the decks and the firing sequence, in the "Séquence de tir" window's order.
const std::vector<ChampCharge> &ChampsSequence();

} // namespace talvex
