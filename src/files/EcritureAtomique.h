#pragma once

#include <QByteArray>
#include <QString>

namespace talvex
{

// Writes `contenu` to a temporary file beside `nomFichier` and replaces the file only
// once every byte is written and flushed, so a failed save never destroys the old file.
// Throws ErreurConversion with a French message naming the file and the reason.
void EcritureAtomique(const QString &nomFichier, const QByteArray &contenu);

} // namespace talvex
