#include "files/EcritureAtomique.h"

#include "format/ErreurConversion.h"

#include <QSaveFile>

namespace talvex
{

namespace
{

[[noreturn]] void echec(QSaveFile &fichier, const QString &nomFichier)
{
    const QString raison = fichier.errorString();
    fichier.cancelWriting();
    throw ErreurConversion(
        QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2").arg(nomFichier, raison));
}

} // namespace

void EcritureAtomique(const QString &nomFichier, const QByteArray &contenu)
{
    QSaveFile fichier(nomFichier);
    if (!fichier.open(QIODevice::WriteOnly))
        echec(fichier, nomFichier);
    // On a full disk QSaveFile forgets a short write or a failed flush and would still
    // commit the truncated file: both are checked here.
    if (fichier.write(contenu) != contenu.size() || !fichier.flush())
        echec(fichier, nomFichier);
    if (!fichier.commit())
        throw ErreurConversion(QStringLiteral("Impossible d'enregistrer le fichier « %1 » : %2")
                                   .arg(nomFichier, fichier.errorString()));
}

} // namespace talvex
