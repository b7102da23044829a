#pragma once

#include "affichage/VueTir.h"

#include <QString>

#include <vector>

namespace talvex
{

// A view's legend as rich text beside the drawing, one coloured line a row.
QString LegendeCouleurs(const std::vector<EntreeLegende> &entrees);

} // namespace talvex
