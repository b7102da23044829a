#pragma once

#include <vector>

namespace talvex
{

// One deck of a hole's charge: depths along the hole from the head, m, and its charge, kg.
struct ChargeEtagee {
    double haut = 0;
    double bas = 0;
    double charge = 0;
};

// The column from the stemming to the hole's bottom split into `nombre` equal decks, each pair
// separated by `bourrageIntermediaire`; bottom deck first, the order they fire in. No deck when
// the stemmings take the whole column.
std::vector<ChargeEtagee> ChargesEtagees(double longueurForee, double bourrage, int nombre,
                                         double bourrageIntermediaire, double chargeMetre);

// What the decks hold together, m: the column less the stemmings between decks, never below 0.
double LongueurChargeeEtagee(double longueurForee, double bourrage, int nombre,
                             double bourrageIntermediaire);

} // namespace talvex
