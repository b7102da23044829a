#pragma once

#include <QByteArray>
#include <QString>

namespace talvex
{

// Empty when `texte` is strict JSON (RFC 8259), else the French reason with its byte offset:
// a number such as ".5", "1." or "01", a key given twice in one object, a trailing comma,
// anything after the value. Qt's reader takes the first forms as numbers and keeps the last
// of two equal keys, so a file the user believes holds one value would silently hold another.
QString DefautJsonStrict(const QByteArray &texte);

} // namespace talvex
