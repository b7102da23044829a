#pragma once

#include <QByteArray>
#include <QString>

namespace talvex
{

// Writes `contenu` to a temporary file beside `nomFichier` and replaces the file only once
// every byte is on the disk, so a failed save never destroys the old file. A symbolic link
// stays a link to the new file; a replaced file keeps its permission bits and owner. A
// character device or a pipe (/dev/stdout, a FIFO) is written straight into, never replaced.
// Throws ErreurConversion with a French message naming the file and the reason.
void EcritureAtomique(const QString &nomFichier, const QByteArray &contenu);

} // namespace talvex
