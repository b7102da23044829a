/*
 * Creates the temporary file through which a target is replaced, and removes those left by dead
 * processes. Both sides share one prefix and one suffix length, so a change to the name must reach
 * the removal pattern too. The flock taken at creation is what removal tests to tell a file in use
 * from a leftover.
 */
#include "files/FichiersProvisoires.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvex
{

namespace
{

constexpr int lettresAleatoires = 6;

QString Prefixe(const QString &base)
{
    return QLatin1Char('.') + base + QStringLiteral(".talvex-");
}

QString Aleatoire()
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString texte;
    for (int i = 0; i < lettresAleatoires; ++i)
        texte +=
            QLatin1Char(alphabet[QRandomGenerator::global()->bounded(int(sizeof alphabet - 1))]);
    return texte;
}

void SupprimeSiAbandonne(const QString &chemin)
{
    const QByteArray nom = QFile::encodeName(chemin);
    // O_NONBLOCK keeps this from waiting on a FIFO with a matching name; O_NOFOLLOW makes a
    // symbolic link fail.
    const int fd = open(nom.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat etat;
    // LOCK_NB fails at once when another descriptor holds the lock, and the file then stays.
    if (fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
        unlink(nom.constData());
    close(fd);
}

} // namespace

int CreeFichierProvisoire(const QString &dossier, const QString &base, int mode, QString &chemin)
{
    for (int essai = 0; essai < 100; ++essai) {
        chemin = dossier + QLatin1Char('/') + Prefixe(base) + Aleatoire();
        const int fd =
            open(QFile::encodeName(chemin).constData(),
                 O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
        if (fd >= 0) {
            // The lock lasts while this descriptor is open, so the caller keeps it open as long as
            // the file is in use.
            flock(fd, LOCK_EX);
            return fd;
        }
        // A taken name gets a new draw, up to 100 in all; another error ends the attempts at once.
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

void SupprimeProvisoiresAbandonnes(const QString &dossier, const QString &base)
{
    const QRegularExpression motif(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(Prefixe(base)) +
        QStringLiteral("[A-Za-z0-9]{%1}").arg(lettresAleatoires)));
    const QDir repertoire(dossier);
    // QDir::Hidden is needed because the names start with a dot.
    const QStringList noms =
        repertoire.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &nom : noms)
        if (motif.match(nom).hasMatch())
            SupprimeSiAbandonne(repertoire.filePath(nom));
}

} // namespace talvex
