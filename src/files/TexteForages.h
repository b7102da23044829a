#pragma once

#include <QByteArray>
#include <QString>

namespace talvex
{

// The text of a track file: UTF-8 when its bytes are valid UTF-8 (a byte-order mark
// dropped), otherwise Windows-1252. Throws ErreurConversion saying the file is not such a
// text, with the line, when it cannot be either: a UTF-16 byte-order mark, a NUL byte (UTF-16
// without its mark, or no text at all) or a byte Windows-1252 leaves undefined.
QString TexteForages(const QByteArray &octets);

} // namespace talvex
