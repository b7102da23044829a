#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"

#include <QString>
#include <QStringList>

namespace talvex
{

// Reads the survey file `nomFichier` into `releve` (reset by the caller beforehand):
// the header, then every profile block up to "FIN RELEVE". The hole points are not
// stored in the file; the caller computes them afterwards.
// A file that cannot be opened, walked or converted throws ErreurConversion with a
// French message naming the file and the line; `releve` is then partly filled.
// Returns the warnings for the user (a date that needed another format or today's date),
// each naming the file and the line.
QStringList LectureFichierDonneesTraitees(const QString &nomFichier, TReleve &releve,
                                          const FormatSettings &f);

// The same walk over the bytes of a survey file already in memory; `nomFichier` only
// names it in the messages.
QStringList LectureTexteDonneesTraitees(const QByteArray &contenu, const QString &nomFichier,
                                        TReleve &releve, const FormatSettings &f);

} // namespace talvex
