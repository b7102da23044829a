#pragma once

#include "model/Releve.h"

#include <optional>
#include <vector>

namespace talvex
{

// The least burden over the charged part of a hole, from the stemming down to its
// effective drilled length; out of the rock when that part crosses the face.
struct MinimumCharge {
    std::optional<double> banquette; // none when there is nothing to measure
    bool horsMassif = false;
};

// One result per index of `indexProfils` (into ProfilTrous), in the same order.
std::vector<MinimumCharge> MinimumsCharges(const TReleve &releve,
                                           const std::vector<int> &indexProfils, double bourrage);

} // namespace talvex
