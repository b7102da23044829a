#pragma once

#include "format/FormatSettings.h"
#include "geometry/ControleBanquettes.h"
#include "model/Releve.h"
#include "print/Page.h"

#include <vector>

namespace talvex
{

// Holes a "Contrôle des banquettes" page lists; a longer front goes on over more pages.
constexpr int LignesParPageControle = 46;
// Fewer against a scan: each page then lists the profiles' distances to it under the table.
constexpr int LignesParPageControleScan = 36;

// Every page of the burden check of front `numfront`: title, front and survey, threshold and
// stemming, then one row per hole with the check window's columns, in-plane and 3-D (rows the
// user must look at in red).
void ImprimeControle(Page &page, const TReleve &releve, int numfront,
                     const std::vector<LigneControle> &lignes, const ParametresControle &p,
                     const FormatSettings &f);

} // namespace talvex
