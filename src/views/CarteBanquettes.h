#pragma once

#include "canvas/Canvas.h"
#include "format/FormatSettings.h"
#include "geometry/DistancesCarte.h"
#include "geometry/Forages.h"
#include "model/Releve.h"
#include "views/RepereCarte.h"

#include <QPoint>

#include <optional>
#include <vector>

namespace talvex
{

// Where a hole's charged part was drawn, for a click to find its profile.
struct TrouCarte {
    // The hole number is written this many pixels above the top of the charged part.
    static constexpr int HautNumero = 16;

    int indexProfil = 0;
    std::vector<QPoint> points;
};

// Clears the surface and draws the burden map of front `numfront`: its face surface seen
// from the instrument (horizontal angle across, unwrapped around the front's first profile,
// elevation up), each triangle filled by the distance from its centre to the nearest charged
// part of the front's holes (as designed, or along their imported track), in the three bands
// of the profile view; over it, in black, every charged part with its hole number, and the
// legend of the bands. Returns the holes as drawn; `repere`, when given, receives the
// metres-to-pixels of the drawing.
std::vector<TrouCarte> DessineCarteBanquettes(Canvas &canvas, const ContexteTir &contexte,
                                              int numfront, const ParametresCarte &p,
                                              const FormatSettings &f,
                                              RepereCarte *repere = nullptr);

} // namespace talvex
