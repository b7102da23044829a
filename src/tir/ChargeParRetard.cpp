/*
 * Finds the firing window that holds the most charge by sliding it over indices sorted by time, so
 * the caller's vector stays as it is and the result's indices point into it.
 */
#include "tir/ChargeParRetard.h"

#include <algorithm>
#include <numeric>

namespace talvex
{

ChargeParRetard CalculChargeParRetard(const std::vector<Detonation> &detonations, double fenetre)
{
    std::vector<int> ordre(detonations.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    // Stable, so detonations at the same instant keep their input order in the result.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](int a, int b) { return detonations[a].instant < detonations[b].instant; });
    ChargeParRetard meilleure;
    std::size_t debutMeilleur = 0;
    std::size_t finMeilleure = 0;
    std::size_t fin = 0;
    double somme = 0;
    for (std::size_t debut = 0; debut < ordre.size(); ++debut) {
        const double ouverture = detonations[ordre[debut]].instant;
        // `fin` never moves back, and the bound is excluded: with a window of 8 opened at 0, a
        // charge at 8 stays out.
        for (; fin < ordre.size() && detonations[ordre[fin]].instant < ouverture + fenetre; ++fin)
            somme += detonations[ordre[fin]].charge;
        // The first window is taken whatever its sum; after that only a strictly larger one
        // replaces it.
        if (!meilleure.debut || somme > meilleure.charge) {
            meilleure.charge = somme;
            meilleure.debut = ouverture;
            debutMeilleur = debut;
            finMeilleure = fin;
        }
        // The next window opens later in the order, so this detonation leaves the sum.
        somme -= detonations[ordre[debut]].charge;
    }
    meilleure.detonations.assign(ordre.begin() + static_cast<std::ptrdiff_t>(debutMeilleur),
                                 ordre.begin() + static_cast<std::ptrdiff_t>(finMeilleure));
    // Summed again, without the running sum's rounding.
    meilleure.charge = 0;
    for (const int i : meilleure.detonations)
        meilleure.charge += detonations[i].charge;
    return meilleure;
}

} // namespace talvex
