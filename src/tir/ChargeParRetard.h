#pragma once

#include <optional>
#include <vector>

namespace talvex
{

// One deck going off: when (ms) and what it holds (kg).
struct Detonation {
    double instant = 0;
    double charge = 0;
};

// The largest charge going off within any window [t, t + fenêtre) that opens at a firing time.
struct ChargeParRetard {
    double charge = 0;
    std::optional<double> debut;  // none without a detonation
    std::vector<int> detonations; // indices of the window's detonations, by firing time
};

// Sorted by time, each detonation opens a window and a second pointer runs to the first one
// past it: n log n for the sort, linear beyond. Of windows holding the same charge, the first.
// `fenetre` is positive.
ChargeParRetard CalculChargeParRetard(const std::vector<Detonation> &detonations, double fenetre);

} // namespace talvex
