#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"

#include <QByteArray>
#include <QString>

namespace talvex
{

// The exchange file's import layout: line 1 "...: <site>", line 2 "...: ddmmyyyy", then one
// block per hole: B1 "...: <hole number>" (from the second block on, starting with "P"), B2
// ignored, B3 "...: <inclination>", B4 to B12 ignored, then point lines "<label> <depth>
// <offset>" up to the next line starting with "P". An empty line or the end ends the import.
// Every hole is placed in a local frame: first face point and head at (100, 0, 20).
// `releve` must have been reset (initialise); the holes read before an error stay in it.

// Reads the file `nomFichier` (Windows-1252). Throws ErreurConversion with a French message
// when it cannot be opened or does not read.
void LectureFichierDravikVantrel(const QString &nomFichier, TReleve &releve,
                                 const FormatSettings &f);

// The same from the file's bytes. Errors name the line; more than 100 holes or more than
// 99 point lines in a block are refused rather than cut.
void LectureTexteVantrel(const QByteArray &contenu, TReleve &releve, const FormatSettings &f);

} // namespace talvex
