#pragma once

#include <QString>

namespace talvex
{

// Checks, without writing anything, that `nomFichier` can be written as EcritureAtomique
// writes it, so a long task can refuse at once rather than lose its work at the end.
// Throws ErreurConversion with the same French message the writer would give.
void VerifieEcriturePossible(const QString &nomFichier);

} // namespace talvex
