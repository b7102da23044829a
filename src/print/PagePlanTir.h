#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"
#include "print/Page.h"
#include "tir/PlanChargement.h"

namespace talvex
{

// Holes a "Plan de tir" page lists; a longer front goes on over more pages.
constexpr int LignesParPagePlan = 40;

// Every page of the firing plan of one front: title, survey, inputs, one row per hole
// (rows with an alert in red), and on the last page the front's totals with the safety
// distance in large type. `plan` holds that front alone.
// Printed on its own, each page carries its own "Page i / n".
void ImprimePlanTir(Page &page, const TReleve &releve, const PlanChargement &plan,
                    const ParametresCharge &p, const FormatSettings &f);
// The same pages for a document that numbers its pages itself (ImprimePagesNumerotees).
void DessinePlanTir(Page &page, const TReleve &releve, const PlanChargement &plan,
                    const ParametresCharge &p, const FormatSettings &f);

} // namespace talvex
