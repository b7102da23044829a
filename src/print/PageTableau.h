#pragma once

#include "format/FormatSettings.h"
#include "model/MessageFrontSansProfil.h" // shown when PremierProfilDuFront finds none
#include "model/Releve.h"
#include "print/Page.h"

namespace talvex
{

// Rows a table page holds, positions 0 to 22.
constexpr int LignesParPageTableau = 23;

// The first page's frame, front and survey data and the table head.
void ImprimeInfosGeneralesTableau(Page &page, const TReleve &releve, int NumFront,
                                  const FormatSettings &f);

// The row of profile `NumProfil` (1..100) at row `position` of the page, with its borders.
void ImprimeInfosTableau(Page &page, const TReleve &releve, int NumProfil, int position,
                         const FormatSettings &f);

// The index of the first profile that carries `numfront`, or 0 when none does or the number
// is 0, which only free slots carry.
int PremierProfilDuFront(const TReleve &releve, int numfront);

// Every page of the table of front `NumFront`, from its first profile on, 23 rows a page;
// profiles of other fronts in between are skipped and the table ends at the next free slot.
// The front must have a profile (PremierProfilDuFront).
void ImprimeTableau(Page &page, const TReleve &releve, int NumFront, const FormatSettings &f);

} // namespace talvex
