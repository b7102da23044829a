#pragma once

#include "format/FormatSettings.h"
#include "model/ParametresTir.h"
#include "model/Releve.h"
#include "print/Page.h"

namespace talvex
{

// The report's table of the front's holes: head and toe of each as designed, in the site's
// coordinates (easting, northing, elevation) when the blast is georeferenced, else in the
// survey's own (X, Y, Z). Holes past one page go on to the next.
void ImprimeCoordonneesTrous(Page &page, const TReleve &releve, int front,
                             const ParametresTir &parametres, const FormatSettings &f);

} // namespace talvex
