#include "files/ContenuFichier.h"

#include "format/ErreurConversion.h"

#include <QFile>

namespace talvex
{

namespace
{

// Qt's own reasons are English; the two a user meets most are said in French.
QString raison(const QFile &fichier)
{
    if (!fichier.exists())
        return QStringLiteral("le fichier n'existe pas");
    if (fichier.error() == QFileDevice::PermissionsError)
        return QStringLiteral("accès refusé");
    return fichier.errorString();
}

} // namespace

QByteArray ContenuFichier(const QString &nomFichier)
{
    QFile fichier(nomFichier);
    QByteArray contenu;
    if (fichier.open(QIODevice::ReadOnly))
        contenu = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        throw ErreurConversion(QStringLiteral("Impossible de lire le fichier « %1 » : %2")
                                   .arg(nomFichier, raison(fichier)));
    return contenu;
}

} // namespace talvex
