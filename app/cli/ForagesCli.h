#pragma once

#include "ArgumentsCli.h"
#include "geometry/Forages.h"
#include "model/Releve.h"

#include <QStringList>

namespace talvex
{

// The hole tracks for `releve`: those of "--forages F"; without it, those of FILE.forages.csv
// beside the survey FILE when there is one, as the desktop program opens them with the survey,
// unless --sans-forages is given or the survey comes from the standard input. A faulty file
// throws ErreurConversion naming its line.
Forages ForagesCli(const ArgumentsCli &arguments, const TReleve &releve, const FormatSettings &f);

// The flag that leaves the survey's own track file aside.
QStringList DrapeauxForages();

} // namespace talvex
