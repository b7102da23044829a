#pragma once

#include "canvas/Canvas.h"
#include "format/FormatSettings.h"
#include "model/Releve.h"
#include "views/RepereDessus.h"

#include <QStringList>

namespace talvex
{

// Clears the surface and draws front `numfront` from above: each hole head with its
// number and trace, the face points of each profile, and the line along their first
// face points. Sets no font property: the numbers take the canvas's current font.
void DessineVuededessus(Canvas &canvas, const TReleve &releve, int numfront);
// The same on the scale and placing of `r`.
void DessineVuededessus(Canvas &canvas, const TReleve &releve, int numfront, const RepereDessus &r);

// A hole head from above: its 6-pixel circle, its number 5 pixels left of and 20 above it, the
// pen left at the head for the trace.
void DessineTeteDessus(Canvas &canvas, const RepereDessus &r, const TPoint &tete, int numero);

// The details beside the top view of front `numfront`: section and distance from each hole head
// to the head of the front's next hole, and the total of those distances (ListeDuFront).
QStringList AfficheDonneesVuedeDessus(const TReleve &releve, int numfront, const FormatSettings &f);

} // namespace talvex
