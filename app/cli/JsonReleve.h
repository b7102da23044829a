#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"

#include <string>

namespace talvex
{

// The survey as one JSON object: the header, then every profile in use with its parameters,
// hole head, face and hole points and its measures as the profile details show them.
std::string JsonReleve(const TReleve &releve, const FormatSettings &f);

} // namespace talvex
