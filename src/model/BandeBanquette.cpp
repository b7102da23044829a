/*
 * Classes a burden against a band around the planned one, and derives a check's starting threshold
 * from that same band.
 */
#include "model/BandeBanquette.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

constexpr double DemiBande = 0.5;

} // namespace

LimitesBande BandeAutourDe(double banquettePrevue)
{
    return {banquettePrevue - DemiBande, banquettePrevue + DemiBande};
}

BandeBanquette Bande(double banquette, const LimitesBande &limites)
{
    // Must come first: NaN fails both comparisons below and would pass as Conforme.
    if (!std::isfinite(banquette))
        return BandeBanquette::NonCalculable;
    if (banquette < limites.bas)
        return BandeBanquette::Faible;
    return banquette > limites.haut ? BandeBanquette::Forte : BandeBanquette::Conforme;
}

double SeuilParDefaut(double banquettePrevue)
{
    if (banquettePrevue == 0)
        return 0;
    // A planned burden of 0.3 has a lower bound of -0.2, raised here to 0.
    return std::max(0.0, BandeAutourDe(banquettePrevue).bas);
}

} // namespace talvex
