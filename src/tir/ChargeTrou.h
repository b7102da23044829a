#pragma once

#include "tir/ParametresCharge.h"

#include <optional>
#include <vector>

namespace talvex
{

enum class AlerteCharge {
    ChargeNulle,     // the stemming takes the whole hole
    BourrageCourt,   // stemming under 20 hole diameters
    HorsMassif,      // the charged part leaves the rock
    BanquetteFaible, // minimum burden below the threshold
};

// What the plan takes from one hole of the survey.
struct DonneesTrou {
    double longueurForee = 0;
    std::optional<double> volume; // none when the face is too short to mean anything
    int inclinaison = 0;          // degrees from the vertical
    // Least burden over the charged part; none when there is nothing to measure.
    std::optional<double> banquette;
    bool horsMassif = false;
};

// The charge of one hole and the distances its rock may be thrown (metres, kg).
// A figure that does not exist for the hole is left out: no charge, no volume, no burden.
struct ChargeCalculee {
    double longueurForee = 0;
    double bourrage = 0;
    double longueurChargee = 0;
    double chargeMetre = 0;
    double charge = 0;
    std::optional<double> volume;
    std::optional<double> consommation;  // kg/m3
    std::optional<double> consommationT; // kg/t
    std::optional<double> banquetteMin;
    std::optional<double> sdob;
    std::optional<double> porteeSdob;
    std::optional<double> porteeFront;
    std::optional<double> porteeCratere;
    std::optional<double> porteeRifling;
    // None for a charged hole out of the rock: its face burst has no bound.
    std::optional<double> distanceSecurite;
    std::vector<AlerteCharge> alertes;
    bool horsMassif = false;

    // An alert the shot-firer must act on; an uncharged hole alone is not one.
    bool enDefaut() const;
};

ChargeCalculee CalculChargeTrou(const DonneesTrou &trou, const ParametresCharge &p);

} // namespace talvex
