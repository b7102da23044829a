#pragma once

#include "ArgumentsCli.h"
#include "geometry/Forages.h"
#include "model/Releve.h"

namespace talvex
{

// "--forages F": the hole tracks of F for `releve`, none without the option. A faulty file
// throws ErreurConversion naming its line.
Forages ForagesCli(const ArgumentsCli &arguments, const TReleve &releve, const FormatSettings &f);

} // namespace talvex
