#pragma once

#include <QByteArray>
#include <QString>

namespace talvex
{

// The whole file as bytes. Throws ErreurConversion with a French message naming the file and
// the reason when it cannot be opened or read.
QByteArray ContenuFichier(const QString &nomFichier);

} // namespace talvex
