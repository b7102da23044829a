#pragma once

#include "ArgumentsCli.h"
#include "tir/ParametresCharge.h"

#include <QStringList>

namespace talvex
{

// The options of a charging plan, shared by "charge" and "print --page plan".
QStringList OptionsCharge();

// --diametre and --densite are required; the stemming and the threshold default to 25 hole
// diameters. Either decimal separator; a missing, malformed or non-positive value throws
// ErreurConversion naming the option.
ParametresCharge ParametresChargeCli(const ArgumentsCli &arguments, const FormatSettings &f);

} // namespace talvex
