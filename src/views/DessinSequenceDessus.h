#pragma once

#include "canvas/Canvas.h"
#include "format/FormatSettings.h"
#include "model/Releve.h"
#include "views/RepereDessus.h"

#include <optional>
#include <vector>

namespace talvex
{

// A hole of the blast as the top view draws it over the front's own drawing.
struct TrouDessus {
    TPoint tete;
    TPoint pied; // the designed bottom
    int numero = 0;
    bool derriere = false;        // drilled on the pattern behind the front
    std::optional<double> retard; // its first firing time, ms, when the sequence is shown
};

// Over the top view of a front, on its scale and placing `r`: the holes behind the front in
// orange, each with its number and trace, as the front's holes are drawn; then, for the holes
// that have a firing time, that time beside the head and a dashed purple line through the heads
// in firing order (times as their fields write them). A blast of one row without a sequence
// draws nothing.
void DessineSequenceDessus(Canvas &canvas, const RepereDessus &r,
                           const std::vector<TrouDessus> &trous, const FormatSettings &f);

// The heads and bottoms of the holes behind the front, which the top view's scale takes in
// (RepereDessus) when there are.
std::vector<TPoint> PointsDerriere(const std::vector<TrouDessus> &trous);

} // namespace talvex
