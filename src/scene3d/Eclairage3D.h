#pragma once

#include "geometry/Vecteur3.h"

#include <cmath>

namespace talvex
{

// A light at the eye: a piece facing it shows its colour in full, one seen edge-on is darkened
// to AmbianceEclairage. Both renderers shade by this rule (the OpenGL shader holds its
// own copy of the formula, given these figures).
constexpr double AmbianceEclairage = 0.55;

inline double Eclairement(Vecteur3 normale, Vecteur3 versOeil)
{
    const double n = std::sqrt(Norme2(normale) * Norme2(versOeil));
    const double cosinus = n > 0 ? std::abs(Scalaire(normale, versOeil)) / n : 1;
    return AmbianceEclairage + (1 - AmbianceEclairage) * cosinus;
}

} // namespace talvex
