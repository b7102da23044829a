#pragma once

#include "format/FormatSettings.h"
#include "geometry/Forages.h"
#include "model/Releve.h"
#include "print/Page.h"
#include "views/DessinSequenceDessus.h"

#include <vector>

namespace talvex
{

// The survey header, and the holes of the front with their sections, the distances between
// their heads and the total, each row placed by the profile's index in the survey.
void ImprimeInfosVuedeDessus(Page &page, const TReleve &releve, int numfront,
                             const FormatSettings &f);

// The front from above in a 13 x 20 cm box at (6, 6) cm, in the font the texts left; the
// tracks of its holes in `forages` over it as the screen draws them; the holes `derriere` the
// front, when there are, in orange over it, the box's scale taking them in.
void imprimeVuedeDessus(Page &page, const TReleve &releve, int numfront,
                        const std::vector<TrouDessus> &derriere = {}, const Forages &forages = {});

// The whole page: frame, texts, drawing.
void ImprimePageDessus(Page &page, const TReleve &releve, int numfront, const FormatSettings &f,
                       const std::vector<TrouDessus> &derriere = {}, const Forages &forages = {});

} // namespace talvex
