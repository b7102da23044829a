#pragma once

#include "ArgumentsCli.h"
#include "format/FormatSettings.h"
#include "model/RetardImpose.h"

#include <QStringList>

#include <vector>

namespace talvex
{

// The per-hole firing times: those of "--sequence F"; without it, those of FILE.sequence.csv
// beside the survey FILE when there is one, unless --sans-sequence is given or the survey comes
// from the standard input. A faulty file throws ErreurConversion naming its line.
std::vector<RetardImpose> RetardsCli(const ArgumentsCli &arguments, const FormatSettings &f);

// The flag that leaves the survey's own sequence file aside.
QStringList DrapeauxSequence();

// The front of "--front N", 0 when the option is not given (every front).
int NumeroFrontOption(const ArgumentsCli &arguments);

} // namespace talvex
