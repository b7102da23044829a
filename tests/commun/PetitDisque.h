#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/mount.h>

// A tmpfs of 64 KiB mounted for the test's lifetime, so that a disk can really fill up (or be
// made read-only). Mounting needs root; tests skip when `monte()` is false.
class PetitDisque
{
public:
    explicit PetitDisque(const QString &chemin) : chemin_(QFile::encodeName(chemin))
    {
        monte_ = mount("tmpfs", chemin_.constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~PetitDisque()
    {
        if (monte_)
            umount2(chemin_.constData(), MNT_DETACH);
    }
    PetitDisque(const PetitDisque &) = delete;
    PetitDisque &operator=(const PetitDisque &) = delete;

    bool monte() const { return monte_; }

    bool lectureSeule() const
    {
        return mount(nullptr, chemin_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

    // Fills what is left with one file of its own.
    void remplit() const
    {
        QFile bourrage(QFile::decodeName(chemin_) + QStringLiteral("/bourrage"));
        if (!bourrage.open(QIODevice::WriteOnly))
            return;
        const QByteArray bloc(1024, 'x');
        while (bourrage.write(bloc) == bloc.size() && bourrage.flush()) {
        }
    }

private:
    QByteArray chemin_;
    bool monte_ = false;
};
