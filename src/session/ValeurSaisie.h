#pragma once

#include "format/FormatSettings.h"

#include <QString>

namespace talvex
{

// A typed length that cannot be negative (setback, spacing, drilled length, planned burden,
// target height). Throws ErreurConversion for a text that is not a number, and for a
// negative one with a message giving the accepted range.
double LongueurSaisie(const QString &texte, const QString &libelle, const FormatSettings &f);

// A typed drilled length, within what a survey file may hold (0 to 1000 m).
double LongueurForeeSaisie(const QString &texte, const FormatSettings &f);

// A typed inclination, whole degrees from 0 to 89.
int InclinaisonSaisie(const QString &texte);

} // namespace talvex
