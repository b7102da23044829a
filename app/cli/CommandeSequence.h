#pragma once

#include <QStringList>

namespace talvex
{

// talvex-cli sequence FILE --diametre D --densite R [--front N] [--json] [parameter options]
// [--sequence F | --sans-sequence]: every hole of the blast (each front, or front N) with its
// decks' firing times and charges, the charge per delay with its window, the vibration and the
// air overpressure it gives; as an aligned table or as one JSON object.
int CommandeSequence(const QStringList &mots);

} // namespace talvex
