#pragma once

#include <QByteArray>
#include <QString>

namespace talvex
{

// One number field of the instrument text: how messages name it and the markers that end it.
struct ChampInstrument {
    const char *nom;  // French, with its article: "la distance"
    const char *fins; // the bytes that end the field
};

// Reads the signed decimal integer starting at the 1-based `position` of `texte`, spaces
// skipped anywhere, up to the first byte of `champ.fins`; leaves `position` on that byte.
// Throws ErreurConversion naming the position and what was expected when the field is
// empty, holds any other byte, runs past the end of the text or overflows an int.
int LectureEntierInstrument(const QByteArray &texte, int &position, const ChampInstrument &champ);

// Stops the parse of instrument text at the 1-based `position` with `detail` as the reason.
[[noreturn]] void ErreurTexteInstrument(int position, const QString &detail);

// "« P »" for a printable byte, "le caractère de code 10" for any other.
QString CaractereInstrument(char c);

} // namespace talvex
