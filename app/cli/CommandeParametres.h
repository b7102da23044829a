#pragma once

#include <QStringList>

namespace talvex
{

// talvex-cli parametres FILE [--json]: the blast parameters in force for FILE and where each
// comes from (its parameters file, an option, a default, or nowhere).
int CommandeParametres(const QStringList &mots);

} // namespace talvex
