#pragma once

namespace talvex
{

// Loads the image-format plugins by reading the one image the window's first frame needs,
// the menu bar's extension button icon: the first image read opens every plugin, a few
// milliseconds of dynamic loading. Called while fontconfig's thread is still at work, it
// takes that time from a wait rather than from the window's construction.
void PrechauffeImages();

} // namespace talvex
