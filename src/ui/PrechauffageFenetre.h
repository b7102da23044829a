#pragma once

namespace talvex
{

// Reads ahead what the main window's construction needs and no font does, to be called while
// fontconfig's thread is still at work (PrechauffePolices): the time is then taken from a wait
// rather than from the window. The image-format plugins: the menu bar's extension button is
// given the style's icon, read from an image, and the first image read opens every plugin, a
// few milliseconds of dynamic loading. The user's settings file, parsed once and kept by Qt
// for the recent files and the remembered parameters.
void PrechauffeFenetre();

} // namespace talvex
