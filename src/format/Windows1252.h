#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace talvex
{

// The 8-bit code page of survey files. Bytes 0x80-0x9F map to their typographic
// characters; the five undefined ones pass through as the control code of the same value.
QString DepuisWindows1252(QByteArrayView octets);
// Characters outside the code page are written as '?'.
QByteArray VersWindows1252(const QString &texte);
// The characters of `texte` the code page cannot hold, each once, in their order (a
// character beyond 16 bits whole).
QStringList HorsWindows1252(const QString &texte);

} // namespace talvex
