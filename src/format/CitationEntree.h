#pragma once

#include <QString>

namespace talvex
{

// The most characters of input a message quotes: enough to recognise a field, never a
// whole runaway line, and the message still fits a terminal's line.
constexpr qsizetype LongueurCitationMaximale = 60;

// `texte` as a message may quote it: its first LongueurCitationMaximale characters, "…" when it
// goes on, and every control or format character written as an escape ("\x1b", "\x00", "\u202e"),
// so that a file's bytes can neither drive the terminal nor cut the message.
QString CitationEntree(const QString &texte);

// The whole of `texte` with its control and format characters escaped as above.
QString EchappementControles(const QString &texte);

} // namespace talvex
