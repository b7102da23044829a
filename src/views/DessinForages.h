#pragma once

#include "canvas/Canvas.h"
#include "geometry/Forages.h"
#include "geometry/TraceTrou.h"
#include "model/Releve.h"
#include "views/DessinProfil.h"
#include "views/RepereDessus.h"

#include <QPoint>

#include <functional>

namespace talvex
{

// The imported tracks over the views, in magenta, drawn after everything else so that the
// views without tracks stay as they are.

// The profile's track projected onto its vertical plane, from the head: a hole drilled as
// designed lies on the designed hole line.
void DessineForageProfil(Canvas &canvas, const TProfil &profil, const ForageMesure &forage);

// Any hole `trace` near the profile's, projected the same way, with the pen as set.
void DessineTraceProfil(Canvas &canvas, const TProfil &profil, const TraceTrou &trace);
// The same on the scale `r` (the printed profile's).
void DessineTraceProfil(Canvas &canvas, const RepereVue &r, const TProfil &profil,
                        const TraceTrou &trace);

// The horizontal projection of the track of every hole of front `numfront` that has one.
void DessineForagesDessus(Canvas &canvas, const TReleve &releve, int numfront,
                          const Forages &forages);
// The same on the scale and placing of `r`.
void DessineForagesDessus(Canvas &canvas, const TReleve &releve, int numfront,
                          const Forages &forages, const RepereDessus &r);
// The same, each plan point placed by `place` (the printed top view's), with the pen as set.
void DessineForagesDessus(Canvas &canvas, const TReleve &releve, int numfront,
                          const Forages &forages,
                          const std::function<QPoint(const TPoint &)> &place);

} // namespace talvex
