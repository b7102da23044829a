#pragma once

#include "model/Releve.h"

namespace talvex
{

// Far beyond any quarry hole, low enough that walking a hole in 0.5 m steps stays cheap.
constexpr double LongueurForeeMaximale = 1000;

// Throws ErreurConversion naming the profile when `longueur`, the drilled length a
// computation is about to walk, is above LongueurForeeMaximale (infinity included): a file
// may hold any figure, and the work must never grow with it.
void VerifieLongueurForee(const TProfil &profil, double longueur);

} // namespace talvex
