#pragma once

#include "EcritureJson.h"
#include "tir/SurpressionAir.h"
#include "tir/Vibration.h"

namespace talvex
{

// {"charge_instantanee", "distance_reduite", "vitesse", "distance_limite"}, null where an input
// is missing: the object "vibration" of `charge` and `sequence`.
void VibrationJson(EcritureJson &json, const EstimationVibration &v);

// {"charge", "distance_reduite", "pression", "niveau", "distance_limite"}, null alike.
void SurpressionJson(EcritureJson &json, const EstimationSurpression &s);

} // namespace talvex
