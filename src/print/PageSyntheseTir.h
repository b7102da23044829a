#pragma once

#include "format/FormatSettings.h"
#include "geometry/ControleBanquettes.h"
#include "model/ParametresTir.h"
#include "model/Releve.h"
#include "print/Page.h"
#include "tir/PlanChargement.h"
#include "tir/Vibration.h"

#include <QString>
#include <vector>

namespace talvex
{

// What the first page of a blast report sums up, for one front.
struct SyntheseTir {
    const TReleve &releve;
    int front = 0;
    QString fichier; // the survey file; empty when the survey was never saved
    const ParametresTir &parametres;
    const PlanChargement &plan;                 // the front's holes and totals
    const std::vector<LigneControle> &controle; // the front's burden check
    EstimationVibration vibration;
};

// The summary of a blast report: site, bench, front, survey date and file, every blast
// parameter in force (defaults marked), the number of holes, metres drilled, the totals and
// the safety distance, the ground-vibration estimate and every hole with an alert. Goes on
// over more portrait pages when the list of alerts is long.
void ImprimeSyntheseTir(Page &page, const SyntheseTir &s, const FormatSettings &f);

} // namespace talvex
