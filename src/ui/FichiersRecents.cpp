/*
 * Keeps a short list of absolute file paths in the user's settings, newest first. Each change
 * reads the stored list, edits a copy and writes it whole.
 */
#include "ui/FichiersRecents.h"

#include "ui/ReglagesUtilisateur.h"

#include <QFileInfo>

namespace talvex
{

namespace
{

const QString Cle = QStringLiteral("fichiersRecents");

} // namespace

QStringList FichiersRecents::liste() const
{
    return ReglagesUtilisateur().value(Cle).toStringList().mid(0, Nombre);
}

void FichiersRecents::ajoute(const QString &chemin)
{
    const QString absolu = QFileInfo(chemin).absoluteFilePath();
    QStringList chemins = liste();
    // Reopening the last file changes nothing: no write (each one waits for the disk).
    if (!chemins.isEmpty() && chemins.constFirst() == absolu)
        return;
    // Removing first keeps a path from appearing twice: with 8 stored, reopening the third leaves
    // 8, while a new path makes 9 and the cut drops the last.
    chemins.removeAll(absolu);
    chemins.prepend(absolu);
    ecrit(chemins.mid(0, Nombre));
}

void FichiersRecents::retire(const QString &chemin)
{
    QStringList chemins = liste();
    chemins.removeAll(chemin);
    ecrit(chemins);
}

void FichiersRecents::ecrit(const QStringList &chemins)
{
    ReglagesUtilisateur().setValue(Cle, chemins);
}

} // namespace talvex
