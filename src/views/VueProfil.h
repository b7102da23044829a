#pragma once

#include "canvas/Canvas.h"
#include "format/FormatSettings.h"
#include "model/Releve.h"

namespace talvex
{

// Clears the whole surface (the view shown after a survey is closed).
void InitialiseCanvas(Canvas &canvas);

// Clears the surface and draws the profile in its vertical plane: face, reference mark,
// planned burden line, hole, and at every hole point the depth and the burden, the burden
// coloured against `banquettePrevue` (metres).
void afficheprofil(Canvas &canvas, const TProfil &profil, double banquettePrevue,
                   const FormatSettings &f);

// Draws only the hole and its length label over what is there, the line in `couleurTrait`.
void dessinetrou(Canvas &canvas, const TProfil &profil, Couleur couleurTrait,
                 const FormatSettings &f);

} // namespace talvex
