#pragma once

#include "format/FormatSettings.h"

#include <QString>

namespace talvex
{

// The text fields of a survey file line. Each throws ErreurConversion with a French
// message when the line cannot be walked, so a damaged file never reads past a line.

// The characters strictly between the first ":" and the first ";" after it
// ("Front :12;" gives "12").
QString LectureNumFrontTrou(const QString &donnees);

// The field that starts at the 1-based `positionliste` and runs up to the next ";",
// with either decimal separator turned into the settings' one; `positionliste` moves
// past that ";". A field that starts on a ";" is empty.
QString LectureDonnee(const QString &donnees, int &positionliste, const FormatSettings &f);

// The same field read as a number (StrToFloat of LectureDonnee), without a copy of it.
double LectureNombre(const QString &donnees, int &positionliste, const FormatSettings &f);

// The reason a front or profile number below 1 is refused: the model numbers them from 1
// and takes a 0 for the end of the list ("le numéro de front 0 est refusé ...").
QString NumeroRefuse(const char *nom, int numero);

} // namespace talvex
