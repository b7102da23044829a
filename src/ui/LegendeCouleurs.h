#pragma once

#include "session/PresentationReleve.h"

#include <QString>

namespace talvex
{

// What the colours and lines of the view shown mean, as rich text beside the drawing; empty
// where the picture carries its own legend (the map) or nothing is shown.
QString LegendeCouleurs(std::optional<Vue> vue);

} // namespace talvex
