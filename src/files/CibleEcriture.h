#pragma once

#include <QString>

#include <sys/stat.h>

namespace talvex
{

// Where a write to a file name lands. A symbolic link is followed to the file it points to,
// which is the one replaced: the link stays a link.
struct CibleEcriture {
    enum Nature {
        Absente,   // nothing there yet: a new regular file
        Ordinaire, // a regular file, replaced as a whole
        Flux,      // a character device or a pipe, written straight into and never replaced
    };
    QString chemin;
    Nature nature = Absente;
    struct stat etat {
    }; // of the existing file
};

// Throws ErreurConversion, naming `nomFichier` and the reason, for what can be neither
// replaced nor written into: a directory, a block device, a socket, a loop of links.
CibleEcriture CibleDe(const QString &nomFichier);

} // namespace talvex
