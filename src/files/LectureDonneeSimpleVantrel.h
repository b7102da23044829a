#pragma once

#include <QString>

namespace talvex
{

// Lines of the exchange file's import layout: a label, a colon, then values separated by
// blanks (spaces or TABs). Positions are 1-based.

// The first token after the first colon. Throws ErreurConversion when the line has no colon.
QString LectureDonneeSimpleVantrel(const QString &donnees);

// The eight characters ddmmyyyy after the first colon, as "dd/mm/yyyy"; they are not checked
// to be digits, the date conversion does that. Throws ErreurConversion when the line has no
// colon or fewer than eight characters after it.
QString LectureDateVantrel(const QString &donnees);

// From `positionliste`, skips blanks and returns the token there (empty at the end of the
// line); leaves `positionliste` just after it.
QString LectureDonneesMultipleVantrel(const QString &donnees, int &positionliste);

} // namespace talvex
