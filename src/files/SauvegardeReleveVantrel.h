#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"

#include <QString>

namespace talvex
{

// The exchange file's export layout (the other software reads it; the import cannot):
// "Titre:    <full path>", then for each hole "Profil :\t<number>", "PT\tBanquette\tProfondeur",
// "0\t0\t0\t" and one line "<k>\t<depth>\t<offset>\t" for every further face point, then an
// empty line. The depth is taken from the top face point, the offset is positive towards the
// instrument. Lines end with CR LF.
QString TexteReleveVantrel(const TReleve &releve, const QString &cheminComplet,
                           const FormatSettings &f);

// Writes `releve` to `nomdufichier` in that layout (Windows-1252); the file is replaced only
// once complete. Throws ErreurConversion when it cannot be written.
void SauvegardeReleveVantrel(const TReleve &releve, const QString &nomdufichier,
                             const FormatSettings &f);

} // namespace talvex
