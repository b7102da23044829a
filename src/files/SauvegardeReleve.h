#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"

#include <QString>

namespace talvex
{

// The survey as the lines of its file, CR LF ended: the date, the four header strings
// (their label word when empty), one block per profile up to the first with hole
// number 0 (at least one), then "FIN RELEVE".
QString TexteReleve(const TReleve &releve, const FormatSettings &f);

// Writes the survey to `nomFichier` in Windows-1252. The old file is replaced only once
// the new one is complete; a failure throws ErreurConversion and leaves it untouched.
void SauvegardeReleve(const TReleve &releve, const QString &nomFichier, const FormatSettings &f);

} // namespace talvex
