#pragma once

#include "format/FormatSettings.h"
#include "model/ParametresTir.h"
#include "model/Releve.h"
#include "print/Page.h"

#include <QString>

namespace talvex
{

// A blast parameter as a page's head gives it: its name and the value the page went by.
struct ChiffreEnTete {
    std::optional<double> ParametresTir::*parametre;
    double valeur; // metres
};

// The head of a report page about one front, inside a frame of `largeur` x `hauteur` cm: the
// title, the front's line (number, date, site, bench) and a line with two figures the page was
// made with and what it shows.
void EnTetePageFront(Page &page, double largeur, double hauteur, const QString &titre,
                     const TReleve &releve, int numfront, ChiffreEnTete premier,
                     ChiffreEnTete second, const QString &note, const FormatSettings &f);

} // namespace talvex
