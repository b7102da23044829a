#include "files/EcriturePossible.h"

#include "files/EchecEcriture.h"

#include <QFileInfo>
#include <cerrno>
#include <unistd.h>

namespace talvex
{

namespace
{

// access() answers for the real user, as the write will run: a read-only file system,
// a missing folder or a file in the way give their own errno.
int CodeAcces(const QString &chemin, int mode)
{
    return ::access(QFile::encodeName(chemin).constData(), mode) == 0 ? 0 : errno;
}

int CodeEcriture(const QFileInfo &cible)
{
    if (cible.isDir())
        return EISDIR;
    if (cible.exists()) {
        if (const int code = CodeAcces(cible.filePath(), W_OK))
            return code;
        if (!cible.isFile())
            return 0; // a device or a pipe is written into, not replaced
    }
    return CodeAcces(cible.absolutePath(), W_OK | X_OK);
}

} // namespace

void VerifieEcriturePossible(const QString &nomFichier)
{
    if (const int code = CodeEcriture(QFileInfo(nomFichier)))
        EchecEcriture(nomFichier, code);
}

} // namespace talvex
