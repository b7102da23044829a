#pragma once

#include <QString>

namespace talvex
{

// The temporary files a replacement writes beside its target are named
// ".NAME.talvex-XXXXXX" (six letters or digits), and each is held locked (flock) by the
// process writing it. A process that dies leaves its file unlocked; the next successful write
// to the same target removes those, so no leftover outlives one more save.

// Creates a new temporary file for the target named `base` in `dossier`, with `mode` less the
// umask, opened for writing and locked. Returns the descriptor and sets `chemin`; returns -1
// with errno set when no file could be created.
int CreeFichierProvisoire(const QString &dossier, const QString &base, int mode, QString &chemin);

// Removes the temporary files of `base` in `dossier` that no living process holds.
void SupprimeProvisoiresAbandonnes(const QString &dossier, const QString &base);

} // namespace talvex
