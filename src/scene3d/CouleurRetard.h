#pragma once

#include "canvas/Canvas.h"
#include "format/FormatSettings.h"

#include <QPoint>

namespace talvex
{

// The first and last firing times of a scene coloured by its sequence, ms.
struct PlageRetards {
    double premier = 0;
    double dernier = 0;
};

// A firing time's colour, from dark violet (the first) through blue and green to lime (the
// last): none of the red, black, magenta and orange the holes, charges and tracks are drawn in.
Couleur CouleurRetard(double retard, PlageRetards plage);

// The times' legend from `origine` (the bar's top-left corner): a bar of the colours from the
// first time to the last, then "tirs de 0 à 650 ms".
void DessineLegendeRetards(Canvas &canvas, PlageRetards plage, const FormatSettings &f,
                           QPoint origine);

} // namespace talvex
