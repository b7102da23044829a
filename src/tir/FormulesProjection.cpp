#include "tir/FormulesProjection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace talvex
{

namespace
{

constexpr double Gravite = 9.81;

} // namespace

double ChargeParMetre(double diametreM, double densite)
{
    return std::numbers::pi / 4 * diametreM * diametreM * 1000 * densite;
}

double ProfondeurReduite(double diametreMm, double chargeMetre, double bourrage,
                         double longueurChargee)
{
    const double diametres = diametreMm < 100 ? 8 : 10;
    const double contribuante = std::min(longueurChargee, diametres * diametreMm / 1000);
    return (bourrage + contribuante / 2) / std::cbrt(chargeMetre * contribuante);
}

double PorteeProfondeurReduite(double diametreMm, double sdob)
{
    return 9.74 * std::pow(diametreMm / std::pow(sdob, 2.167), 2.0 / 3);
}

double PorteeConfinement(double k, double chargeMetre, double distance)
{
    return k * k / Gravite * std::pow(std::sqrt(chargeMetre) / distance, 2.6);
}

double FacteurRifling(int inclinaisonDegres)
{
    // sin(2θ) = sin(2 × inclination) with θ = 90° − inclination. Whole multiples of 90°
    // give an exact 0 rather than the rounding left by a radian argument; a hole leaning
    // past the horizontal throws as far as its mirror image.
    const int deuxI = (2 * inclinaisonDegres) % 360;
    if (deuxI % 180 == 0)
        return 0;
    return std::abs(std::sin(deuxI * std::numbers::pi / 180));
}

} // namespace talvex
