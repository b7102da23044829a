#pragma once

#include <QStringList>

namespace talvex
{

// talvex-cli check FILE [--seuil S] [--bourrage B] [--csv OUT] [--from FORMAT]
// [--hauteur-mire TEXT] [--locale NAME]: the minimum burden of every hole as an aligned
// table on the standard output, or as a CSV file.
// Returns 2 when a hole is below the threshold or out of the rock, 0 otherwise.
int CommandeCheck(const QStringList &mots);

} // namespace talvex
