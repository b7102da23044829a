#pragma once

#include <QString>

namespace talvex
{

// A number written for another program: "." as the decimal separator whatever the system's,
// exactly `decimales` digits after it, no thousands separator, and never "-0.000". Not a
// number, or one beyond any survey's reach, throws ErreurConversion: nothing is written.
QString NombreMachine(double valeur, int decimales);

// The same with up to three decimals and no trailing zeros ("115", "89.5").
QString NombreMachineCourt(double valeur);

} // namespace talvex
