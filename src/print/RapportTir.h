#pragma once

#include "format/FormatSettings.h"
#include "geometry/ContexteTir.h"
#include "geometry/ControleBanquettes.h"
#include "print/Page.h"
#include "tir/PlanChargement.h"

#include <QString>

namespace talvex
{

// The blast of one front as a shot-firer files it.
struct DonneesRapport {
    const ContexteTir &contexte;
    int front = 0;   // must have a profile (PremierProfilDuFront)
    QString fichier; // the survey file; empty when the survey was never saved
    // The front's burden check and charging plan, as computed once for every window and page.
    const std::vector<LigneControle> &controle;
    const PlanChargement &plan;
};

// "Rapport de tir": one document of the front, every page numbered "Page i / n": the
// summary (ImprimeSyntheseTir), the burden map on a landscape page, the front in perspective
// from the station on another (ImprimePageVue3D), the top view of the front, the table of its
// holes' coordinates (site coordinates when georeferenced), the burden check, the "Plan de tir"
// pages, the "Séquence de tir" pages and the four-profile pages, each as printed on its own.
// Throws
// ErreurConversion when the charging plan's inputs are missing.
void ImprimeRapportTir(Page &page, const DonneesRapport &d, const FormatSettings &f);

} // namespace talvex
