#pragma once

#include "canvas/Canvas.h"
#include "format/FormatSettings.h"
#include "model/BandeBanquette.h"

#include <QPoint>
#include <QString>

#include <array>

namespace talvex
{

// The colour of a piece of face at `distance` from the nearest charged part: the burden
// map's bands, which every picture of the face (map, 3-D view, its exports) shares. A piece
// with no hole to measure from (infinite distance) stays silver.
Couleur CouleurDistanceCarte(double distance, const LimitesBande &limites);

// One entry of the bands' legend.
struct EntreeLegende {
    Couleur couleur = clBlack;
    QString texte;
};

// Red, green and blue with their bounds in metres, as the map's legend reads.
std::array<EntreeLegende, 3> LegendeCarte(const LimitesBande &limites, const FormatSettings &f);

// The legend in a row from `origine` (a square's top-left corner): each band's square and its
// text, as the map and the 3-D view show them.
void DessineLegendeCarte(Canvas &canvas, const LimitesBande &limites, const FormatSettings &f,
                         QPoint origine);

} // namespace talvex
