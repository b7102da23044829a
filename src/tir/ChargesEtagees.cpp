/*
 * Splits a hole's explosive column into equal decks, with LongueurChargeeEtagee giving the length
 * they share.
 */
#include "tir/ChargesEtagees.h"

#include <algorithm>

namespace talvex
{

double LongueurChargeeEtagee(double longueurForee, double bourrage, int nombre,
                             double bourrageIntermediaire)
{
    return std::max(0.0, longueurForee - bourrage - (nombre - 1) * bourrageIntermediaire);
}

std::vector<ChargeEtagee> ChargesEtagees(double longueurForee, double bourrage, int nombre,
                                         double bourrageIntermediaire, double chargeMetre)
{
    const double chargee =
        LongueurChargeeEtagee(longueurForee, bourrage, nombre, bourrageIntermediaire);
    // Tested before the division below, so a deck count of 0 never reaches it.
    if (nombre < 1 || !(chargee > 0))
        return {};
    const double longueur = chargee / nombre;
    std::vector<ChargeEtagee> charges;
    // From the bottom up, so that the last deck's top is the stemming to rounding alone.
    double bas = longueurForee;
    for (int d = 0; d < nombre; ++d) {
        // A 10 m hole with 2 m of stemming, 2 decks and 1 m between them has 7 m charged: 10 to
        // 6.5, then 5.5 to 2.
        const double haut = d + 1 == nombre ? bourrage : bas - longueur;
        charges.push_back({haut, bas, chargeMetre * (bas - haut)});
        bas = haut - bourrageIntermediaire;
    }
    return charges;
}

} // namespace talvex
