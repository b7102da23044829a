#pragma once

#include <QFileDevice>
#include <QString>

namespace talvex
{

// The French reason for a failed QFile, QSaveFile or other file device operation, to follow
// "… « FICHIER » : " in a message: the system error behind it when Qt met one (worded by
// RaisonSysteme), otherwise the kind of operation that failed; never Qt's English text.
QString RaisonErreurFichier(const QFileDevice &fichier);

} // namespace talvex
