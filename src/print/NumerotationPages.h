#pragma once

#include "print/Page.h"

#include <functional>

namespace talvex
{

// Draws `pages`, the first one portrait, with "Page i / n" in the top right-hand corner of
// every page, portrait or landscape, where the pages themselves write nothing: n is counted
// by drawing them once on a surface that keeps nothing. The pages must draw the same twice.
void ImprimePagesNumerotees(Page &page, const std::function<void(Page &)> &pages);

} // namespace talvex
