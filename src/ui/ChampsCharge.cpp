/*
 * Holds three fixed tables, each pairing the object names of a window's fields with the blast
 * parameters they edit. Each table is built on the first call of its function and returned by
 * reference, so the reference stays good until the program exits.
 */
#include "ui/ChampsCharge.h"

namespace talvex
{

const std::vector<ChampCharge> &ChampsCharge()
{
    using P = ParametresTir;
    // The pointers designate a member, not a value: applied as `p.*valeur`, they read whichever
    // `ParametresTir` is at hand, so the table needs no refresh when parameters change.
    static const std::vector<ChampCharge> champs = {
        {"EdtDiametre", &P::diametre},
        {"EdtDensite", &P::densite},
        {"EdtBourrage", &P::bourrage},
        {"EdtDensiteRoche", &P::densiteRoche},
        {"EdtK", &P::k},
        {"EdtSecurite", &P::securite},
        {"EdtSeuil", &P::seuil},
    };
    return champs;
}

const std::vector<ChampCharge> &ChampsVibration()
{
    using P = ParametresTir;
    static const std::vector<ChampCharge> champs = {
        {"EdtLoiK", &P::loiK},
        {"EdtLoiBeta", &P::loiBeta},
        {"EdtDistanceOuvrage", &P::distanceOuvrage},
        {"EdtVitesseLimite", &P::vitesseLimite},
        {"EdtLoiAirK", &P::loiAirK},
        {"EdtLoiAirBeta", &P::loiAirBeta},
        {"EdtSurpressionLimite", &P::surpressionLimite},
    };
    return champs;
}

const std::vector<ChampCharge> &ChampsSequence()
{
    using P = ParametresTir;
    // Only `std::optional<double>` members fit in this table; the compiler rejects a date or a
    // text.
    static const std::vector<ChampCharge> champs = {
        {"EdtRangees", &P::rangees},
        {"EdtBanquetteRangees", &P::banquetteRangees},
        {"EdtMaille", &P::maille},
        {"EdtChargesParTrou", &P::chargesParTrou},
        {"EdtBourrageIntermediaire", &P::bourrageIntermediaire},
        {"EdtRetardTrous", &P::retardTrous},
        {"EdtRetardRangees", &P::retardRangees},
        {"EdtRetardFond", &P::retardFond},
        {"EdtRetardCharges", &P::retardCharges},
        {"EdtAmorcage", &P::amorcage},
        {"EdtFenetre", &P::fenetre},
    };
    return champs;
}

} // namespace talvex
