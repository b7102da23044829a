#pragma once

#include "model/ParametresTir.h"

#include <QString>
#include <functional>

namespace talvex
{

// How the user gave a parameter: its option on the command line, its label in a window.
using NomParametre = std::function<QString(const DescriptionParametre &)>;

// Why the design limits leave nothing to search, naming the limits and their values as the
// user gave them; empty when they leave something. Without a planned burden there is nothing
// to aim at, which each hole says, whatever the limits.
QString LimitesConceptionVides(const ParametresTir &p, const NomParametre &nom);

} // namespace talvex
