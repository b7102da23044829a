/*
 * Reads a whole file or the standard input into memory through one bounded loop, which works on an
 * open descriptor and leaves closing it to the caller. The size limit is applied twice: ahead of
 * reading for a regular file, from the size the system reports, and again as bytes arrive, which
 * covers pipes and a file that grows meanwhile. Failures end in one helper that throws with the
 * name of the source.
 */
#include "files/ContenuFichier.h"

#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"
#include "format/RaisonSysteme.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvex
{

namespace
{

// `source` names what was read: "le fichier « … »" or "l'entrée standard".
[[noreturn]] void echec(const QString &source, const QString &pourquoi)
{
    throw ErreurConversion(QStringLiteral("Impossible de lire %1 : %2").arg(source, pourquoi));
}

// Every kind starts with "un", which the message elides into "qu'un".
QString nom(GenreFichier genre)
{
    switch (genre) {
    case GenreFichier::Releve:
        return QStringLiteral("un relevé");
    case GenreFichier::Parametres:
        return QStringLiteral("un fichier de paramètres");
    case GenreFichier::Forages:
        return QStringLiteral("un fichier de forages");
    case GenreFichier::Sequence:
        return QStringLiteral("un fichier de séquence");
    case GenreFichier::AssociationScan:
        return QStringLiteral("un fichier d'association de scan");
    }
    // Reached only for a value outside the enumeration. Without a default case, a compiler that
    // warns about switches can point out a new kind left without a name.
    return {};
}

[[noreturn]] void tropVolumineux(const QString &source, GenreFichier genre)
{
    // The limit is shown in whole units: 16 * 1024 * 1024 bytes gives "16 Mo".
    echec(source, QStringLiteral("il dépasse %1 Mo, bien plus qu'%2 n'en occupe")
                      .arg(TailleMaximaleEntree / (1024 * 1024))
                      .arg(nom(genre)));
}

QString fichier(const QString &nomFichier)
{
    return QStringLiteral("le fichier « %1 »").arg(EchappementControles(nomFichier));
}

// Reads up to the end of `fd`. The buffer is taken once at its largest size: memory is
// only committed as it fills, and no regrowth ever doubles it.
QByteArray lectureBornee(int fd, const QString &source, GenreFichier genre)
{
    struct stat etat {
    };
    if (::fstat(fd, &etat) != 0)
        echec(source, RaisonSysteme(errno));
    // Opening a directory for reading succeeds on POSIX systems, so it has to be refused here.
    if (S_ISDIR(etat.st_mode))
        echec(source, RaisonSysteme(EISDIR));
    if (S_ISREG(etat.st_mode) && etat.st_size > TailleMaximaleEntree)
        tropVolumineux(source, genre);
    QByteArray contenu;
    // The reported size is only a hint for the buffer: a file that reports 0 bytes, as many under
    // /proc do, is still read to its end.
    contenu.reserve(S_ISREG(etat.st_mode) ? static_cast<qsizetype>(etat.st_size)
                                          : TailleMaximaleEntree);
    char bloc[65536];
    for (;;) {
        const ssize_t lus = ::read(fd, bloc, sizeof bloc);
        // A signal arrived before any byte was read; the read is simply tried again.
        if (lus < 0 && errno == EINTR)
            continue;
        if (lus < 0)
            echec(source, RaisonSysteme(errno));
        if (lus == 0)
            return contenu;
        // Tested before the append, so the content never passes the limit: exactly 16777216 bytes
        // are accepted, one more is refused.
        if (contenu.size() + lus > TailleMaximaleEntree)
            tropVolumineux(source, genre);
        contenu.append(bloc, static_cast<qsizetype>(lus));
    }
}

} // namespace

QByteArray ContenuFichier(const QString &nomFichier, GenreFichier genre)
{
    // Opening a FIFO waits here until a writer opens it. O_CLOEXEC keeps the descriptor out of
    // programs started meanwhile.
    const int fd = ::open(QFile::encodeName(nomFichier).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        echec(fichier(nomFichier), RaisonSysteme(errno));
    // The descriptor is a plain int that nothing closes by itself, so both the normal way out and
    // the exception must close it.
    try {
        QByteArray contenu = lectureBornee(fd, fichier(nomFichier), genre);
        ::close(fd);
        return contenu;
    } catch (...) {
        ::close(fd);
        throw;
    }
}

QByteArray ContenuEntreeStandard()
{
    return lectureBornee(STDIN_FILENO, QStringLiteral("l'entrée standard"), GenreFichier::Releve);
}

} // namespace talvex
