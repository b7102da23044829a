#pragma once

#include "print/Page.h"

#include <QPrinter>
#include <functional>

namespace talvex
{

// Page margins: 5 mm leaves the four-profile frame, 29 cm down from the printable area's
// top, on an A4 sheet (29.7 cm).
constexpr double MargeImpressionMm = 5;

// Portrait (or the orientation given), the margins, and the printable area as the page's
// origin; to be set on the printer after its dialog and before the job begins, so every
// page of a job keeps them unless the pages turn it (Canvas::PageOrientation).
void PrepareImprimante(QPrinter &imprimante, Orientation orientation = Orientation::Portrait);

// Runs one job on `imprimante` (made with QPrinter::HighResolution): prepares it with its
// first page in `premiere`, begins, lets `pages` draw in centimetres at the printer's resolution on
// both axes, and ends it. When drawing fails the job is aborted rather than left open, and the
// error goes on. Throws ErreurConversion with a French message when the printer cannot start or
// finish. Printing to a file (the PDF output) replaces it as EcritureAtomique does: only by a whole
// document, checked once the printer has ended; the message then names the file. A file also
// names `auteur` as its author when one is given, its title being the printer's document name.
void ImprimeTravail(QPrinter &imprimante, const std::function<void(Page &)> &pages,
                    Orientation premiere = Orientation::Portrait, const QString &auteur = {});

// Arial is printed with a metric-compatible font where it is not installed.
void SubstitutionArial();

} // namespace talvex
