#pragma once

#include "format/FormatSettings.h"
#include "model/ParametresTir.h"
#include "model/Releve.h"
#include "print/Page.h"
#include "tir/SequenceTir.h"

namespace talvex
{

// "Séquence de tir", portrait: the front's holes from above (those behind the front in orange)
// with each hole's firing time and the firing order, then every deck with its row, place,
// depths, charge and time, the charge per delay with its window, the vibration and the air
// overpressure it gives. Goes on over more pages when the table is long.
void ImprimePageSequence(Page &page, const TReleve &releve, int front, const SequenceTir &s,
                         const ParametresTir &p, const FormatSettings &f);

} // namespace talvex
