#pragma once

namespace talvex
{

// The published empirical relations behind the plan; metres, kilograms, millimetres for
// the hole diameter.

// Explosive per metre of a hole of `diametreM` filled at `densite` g/cm3 (kg/m).
double ChargeParMetre(double diametreM, double densite);

// Scaled depth of burial (McKenzie, 2009): the stemming plus half the contributing charge
// length, over the cube root of that charge. Only the top of the column throws: 10 hole
// diameters of it, 8 below 100 mm. `longueurChargee` must be positive.
double ProfondeurReduite(double diametreMm, double chargeMetre, double bourrage,
                         double longueurChargee);

// The longest throw for that scaled depth of burial.
double PorteeProfondeurReduite(double diametreMm, double sdob);

// Richards & Moore (2004): throw of a charge of `chargeMetre` kg/m confined by `distance`
// (the burden for face burst, the stemming for cratering), for the rock constant `k`.
double PorteeConfinement(double k, double chargeMetre, double distance);

// Rifling goes along the hole: the cratering throw scaled by sin(2θ), θ the hole's angle
// above the horizontal; exactly 0 for a vertical hole.
double FacteurRifling(int inclinaisonDegres);

} // namespace talvex
