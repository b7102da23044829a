#pragma once

#include "format/FormatSettings.h"
#include "geometry/ControleBanquettes.h"

#include <QString>

#include <optional>

namespace talvex
{

// The status of a hole as the user reads it.
QString LibelleEtat(EtatBanquette etat);

// A length of the check in metres with two decimals and the settings' separator;
// empty when there is none.
QString TexteMetres(std::optional<double> valeur, const FormatSettings &f);

} // namespace talvex
