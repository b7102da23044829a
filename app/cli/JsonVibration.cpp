/*
 * Writes a vibration estimate and an air overpressure estimate as JSON objects into the caller's
 * writer. Neither function writes a key or ends the text, so inside another object the caller must
 * call cle first.
 */
#include "JsonVibration.h"

namespace talvex
{

void VibrationJson(EcritureJson &json, const EstimationVibration &v)
{
    json.debutObjet();
    json.champ("charge_instantanee", v.chargeInstantanee);
    json.champ("distance_reduite", v.distanceReduite);
    json.champ("vitesse", v.vitesse);
    json.champ("distance_limite", v.distanceLimite);
    json.finObjet();
}

void SurpressionJson(EcritureJson &json, const EstimationSurpression &s)
{
    json.debutObjet();
    json.champ("charge", s.charge);
    json.champ("distance_reduite", s.distanceReduite);
    json.champ("pression", s.pression);
    json.champ("niveau", s.niveau);
    json.champ("distance_limite", s.distanceLimite);
    json.finObjet();
}

} // namespace talvex
