#include "files/CibleEcriture.h"

#include "files/EchecEcriture.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace talvex
{

namespace
{

// The kernel's own limit on links followed in one path.
constexpr int liensMaximum = 40;

QString CheminReel(const QString &nomFichier)
{
    char *reel = realpath(QFile::encodeName(nomFichier).constData(), nullptr);
    if (!reel)
        EchecEcriture(nomFichier, errno);
    const QString chemin = QFile::decodeName(reel);
    std::free(reel);
    return chemin;
}

// A name that does not exist yet, or a link pointing nowhere: the file a write creates, at
// the end of the chain of links.
QString FinDesLiens(const QString &nomFichier)
{
    QString chemin = nomFichier;
    for (int n = 0; n < liensMaximum; ++n) {
        char lien[PATH_MAX];
        const ssize_t taille =
            readlink(QFile::encodeName(chemin).constData(), lien, sizeof lien - 1);
        if (taille < 0)
            return chemin;
        const QString suite = QFile::decodeName(QByteArray(lien, static_cast<int>(taille)));
        chemin = suite.startsWith(QLatin1Char('/'))
                     ? suite
                     : QFileInfo(chemin).path() + QLatin1Char('/') + suite;
    }
    EchecEcriture(nomFichier, ELOOP);
}

} // namespace

CibleEcriture CibleDe(const QString &nomFichier)
{
    CibleEcriture cible;
    if (stat(QFile::encodeName(nomFichier).constData(), &cible.etat) != 0) {
        if (errno != ENOENT)
            EchecEcriture(nomFichier, errno);
        cible.chemin = FinDesLiens(nomFichier);
        return cible;
    }
    const mode_t type = cible.etat.st_mode & S_IFMT;
    if (type == S_IFDIR)
        EchecEcriture(nomFichier, EISDIR);
    if (type == S_IFREG) {
        cible.chemin = CheminReel(nomFichier);
        cible.nature = CibleEcriture::Ordinaire;
        return cible;
    }
    if (type != S_IFCHR && type != S_IFIFO)
        EchecEcriture(nomFichier, QStringLiteral("ce n'est ni un fichier ordinaire, ni un "
                                                 "périphérique caractère, ni un tube"));
    // Opened by the name given, which also reaches a pipe behind /dev/stdout.
    cible.chemin = nomFichier;
    cible.nature = CibleEcriture::Flux;
    return cible;
}

} // namespace talvex
