#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"

#include <cstdio>
#include <string>

namespace talvex
{

// The survey as one JSON object: the header, then every profile in use with its parameters,
// hole head, face and hole points and its measures as the profile details show them.
std::string JsonReleve(const TReleve &releve, const FormatSettings &f);
// The same text written to `sortie` as it is made; throws ErreurConversion when the file
// refuses it.
void JsonReleve(const TReleve &releve, const FormatSettings &f, std::FILE *sortie);

} // namespace talvex
