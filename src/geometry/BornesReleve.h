#pragma once

#include "model/Releve.h"

#include <QString>

namespace talvex
{

// Farther than this from the station, a survey figure is a typing or transfer fault, not a
// sight: no bench face stands 100 km from the instrument, and no computation's work may grow
// with such a figure.
constexpr double DistanceStationMaximale = 100000;

// Empty when `valeur` can be the coordinate `nom` ("X") of a survey point, else the French
// reason ("la coordonnée X (1e+308 m) est à plus de 100 km de la station").
QString RefusCoordonnee(const char *nom, double valeur);

// Empty when `valeur` can be a drilled length (0 to LongueurForeeMaximale), else the reason.
QString RefusLongueurForee(double valeur);

// Throws ErreurConversion naming the front, profile and point of the first figure of
// `releve` the two rules above refuse: every reader of a survey ends with it, so that every
// command and the window judge a survey alike.
void VerifieBornesReleve(const TReleve &releve);

} // namespace talvex
