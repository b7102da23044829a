#pragma once

#include <QString>

namespace talvex
{

// Throws ErreurConversion with the message of a file that could not be written, naming the
// file as the user gave it and the French reason.
[[noreturn]] void EchecEcriture(const QString &nomFichier, const QString &raison);

// The same for the system error number `numeroErreur` (errno).
[[noreturn]] void EchecEcriture(const QString &nomFichier, int numeroErreur);

} // namespace talvex
