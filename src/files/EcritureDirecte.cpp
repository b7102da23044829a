#include "files/EcritureDirecte.h"

#include "files/EchecEcriture.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvex
{

namespace
{

// SIGPIPE would end the program when the reader of a pipe goes away; it is held back for
// the write, which then fails with EPIPE, and one raised by the write is discarded.
class SansSigpipe
{
public:
    SansSigpipe()
    {
        sigemptyset(&sigpipe_);
        sigaddset(&sigpipe_, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &sigpipe_, &ancien_);
        sigset_t enAttente;
        sigpending(&enAttente);
        dejaEnAttente_ = sigismember(&enAttente, SIGPIPE) == 1;
    }
    ~SansSigpipe()
    {
        const timespec immediat{};
        if (!dejaEnAttente_)
            while (sigtimedwait(&sigpipe_, nullptr, &immediat) == SIGPIPE) {
            }
        pthread_sigmask(SIG_SETMASK, &ancien_, nullptr);
    }
    SansSigpipe(const SansSigpipe &) = delete;
    SansSigpipe &operator=(const SansSigpipe &) = delete;

private:
    sigset_t sigpipe_;
    sigset_t ancien_;
    bool dejaEnAttente_ = false;
};

int Ouvre(const QString &nomFichier, const QString &chemin)
{
    // Without a reader, opening a pipe would wait for one forever: ENXIO instead.
    const int fd =
        open(QFile::encodeName(chemin).constData(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int erreur = errno;
        struct stat etat {
        };
        if (erreur == ENXIO && stat(QFile::encodeName(chemin).constData(), &etat) == 0 &&
            S_ISFIFO(etat.st_mode))
            EchecEcriture(nomFichier, QStringLiteral("aucun programme ne lit ce tube"));
        EchecEcriture(nomFichier, erreur);
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace

int EcritTout(int fd, const QByteArray &contenu)
{
    const char *octets = contenu.constData();
    qsizetype reste = contenu.size();
    while (reste > 0) {
        const ssize_t ecrits = write(fd, octets, static_cast<size_t>(reste));
        if (ecrits < 0 && errno == EINTR)
            continue;
        if (ecrits <= 0)
            return ecrits < 0 ? errno : EIO;
        octets += ecrits;
        reste -= ecrits;
    }
    return 0;
}

void EcritureDirecte(const QString &nomFichier, const QString &chemin, const QByteArray &contenu)
{
    const SansSigpipe sansSigpipe;
    const int fd = Ouvre(nomFichier, chemin);
    if (const int erreur = EcritTout(fd, contenu)) {
        close(fd);
        EchecEcriture(nomFichier, erreur);
    }
    if (close(fd) != 0 && errno != EINTR)
        EchecEcriture(nomFichier, errno);
}

} // namespace talvex
