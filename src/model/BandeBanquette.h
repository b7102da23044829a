#pragma once

namespace talvex
{

// Where a burden stands against the planned burden: the one rule the profile labels, the map,
// the check and the pages colour and judge by.
enum class BandeBanquette {
    Faible,        // below the lower bound
    Conforme,      // within the bounds, both included
    Forte,         // above the upper bound
    NonCalculable, // not a finite number
};

struct LimitesBande {
    double bas = 0;
    double haut = 0;
};

// The planned burden's green band, B - 0.5 to B + 0.5.
LimitesBande BandeAutourDe(double banquettePrevue);

BandeBanquette Bande(double banquette, const LimitesBande &limites);

// The threshold a check starts from: the lower bound of the green band, never below 0; 0 when
// no planned burden is set.
double SeuilParDefaut(double banquettePrevue);

} // namespace talvex
