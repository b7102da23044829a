#pragma once

#include <QFileDevice>
#include <QString>

namespace talvex
{

// French reasons for failed file and device operations, to follow "… « FICHIER » : " in a
// message. The C library and Qt word these in English; the user never sees their text.

// The reason for a system error number (errno).
QString RaisonErreurFichier(int numeroErreur);

// The reason for a failed QFile, QSaveFile or other file device operation: the system error
// behind it when Qt reports one, otherwise the kind of operation that failed.
QString RaisonErreurFichier(const QFileDevice &fichier);

} // namespace talvex
