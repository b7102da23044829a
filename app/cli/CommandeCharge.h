#pragma once

#include <QStringList>

namespace talvex
{

// talvex-cli charge FILE --diametre D --densite R [--bourrage St] [--densite-roche R] [--k K]
// [--securite F] [--seuil S] [--front N] [--json | --csv OUT] [--from FORMAT]
// [--hauteur-mire TEXT] [--locale NAME]: the charging plan of every hole, or of one front,
// as an aligned table with each front's totals, as JSON, or as a CSV file.
// Returns 2 when a hole has an alert other than "Charge nulle", 0 otherwise.
int CommandeCharge(const QStringList &mots);

} // namespace talvex
