#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Files, links and pipes made and looked at by the tests of writers.

inline QByteArray nomSysteme(const QString &chemin)
{
    return QFile::encodeName(chemin);
}

// The node itself, not what a link points to.
inline struct stat etatLien(const QString &chemin)
{
    struct stat etat {
    };
    lstat(nomSysteme(chemin).constData(), &etat);
    return etat;
}

inline void ecritFichier(const QString &chemin, const QByteArray &contenu, mode_t mode)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
    f.close();
    chmod(nomSysteme(chemin).constData(), mode);
}

// Reads a pipe from before its writer starts until the writer closes it (up to 30 s).
class LecteurTube
{
public:
    explicit LecteurTube(const QString &chemin)
        : fd_(open(nomSysteme(chemin).constData(), O_RDONLY | O_NONBLOCK))
    {
        fil_ = std::thread([this] {
            // A read before any writer came would see the end already; poll waits for data,
            // or for the end once a writer has come and gone.
            pollfd attente{fd_, POLLIN, 0};
            char tampon[4096];
            while (poll(&attente, 1, 30000) > 0) {
                const ssize_t n = read(fd_, tampon, sizeof tampon);
                if (n == 0)
                    break;
                if (n > 0)
                    recu_.append(tampon, static_cast<int>(n));
            }
        });
    }
    ~LecteurTube() { recu(); }
    LecteurTube(const LecteurTube &) = delete;
    LecteurTube &operator=(const LecteurTube &) = delete;

    const QByteArray &recu()
    {
        if (fil_.joinable()) {
            fil_.join();
            close(fd_);
        }
        return recu_;
    }

private:
    int fd_;
    std::thread fil_;
    QByteArray recu_;
};
