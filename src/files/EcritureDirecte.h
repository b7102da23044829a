#pragma once

#include <QByteArray>
#include <QString>

namespace talvex
{

// Writes `contenu` straight into the character device or pipe at `chemin`, which stays what
// it is. A pipe nobody reads is refused at once rather than waited for, and a reader that
// goes away is an error, not the end of the program. Throws ErreurConversion naming
// `nomFichier` and the reason.
void EcritureDirecte(const QString &nomFichier, const QString &chemin, const QByteArray &contenu);

// Writes all of `contenu` to the descriptor `fd`, going on after short writes and signals.
// Returns 0, or the system error number that stopped it.
int EcritTout(int fd, const QByteArray &contenu);

} // namespace talvex
