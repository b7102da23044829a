#pragma once

#include "format/FormatSettings.h"
#include "geometry/ControleBanquettes.h"
#include "model/Releve.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace talvex
{

// The burden check as a spreadsheet file (CsvTableur): a header line, then one line per
// hole with the check's figures and the hole's parameters, in the settings' decimal
// separator.
QByteArray TexteCsvControle(const TReleve &releve, const std::vector<LigneControle> &lignes,
                            const FormatSettings &f);

// Writes it to `nomFichier`, replacing the file only once written in full.
// Throws ErreurConversion with the French reason when the file cannot be written.
void ExportControleCsv(const QString &nomFichier, const TReleve &releve,
                       const std::vector<LigneControle> &lignes, const FormatSettings &f);

} // namespace talvex
