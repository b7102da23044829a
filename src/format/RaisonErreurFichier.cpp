#include "format/RaisonErreurFichier.h"

#include <QFileInfo>

#include <cerrno>

namespace talvex
{

namespace
{

struct Raison {
    int numero;
    const char *texte;
};

// The errors a file, a device node, a pipe or a serial port can give while opened, read,
// written, renamed or removed.
const Raison raisonsSysteme[] = {
    {EACCES, "accès refusé"},
    {EPERM, "opération non permise"},
    {ENOENT, "le fichier ou le dossier n'existe pas"},
    {ENOTDIR, "un élément du chemin n'est pas un dossier"},
    {EISDIR, "c'est un dossier"},
    {ENOSPC, "plus de place sur le disque"},
    {EDQUOT, "quota de disque dépassé"},
    {EROFS, "système de fichiers en lecture seule"},
    {EIO, "erreur d'entrée-sortie"},
    {EFBIG, "fichier trop volumineux"},
    {ENAMETOOLONG, "nom de fichier trop long"},
    {ELOOP, "trop de liens symboliques"},
    {EMFILE, "trop de fichiers ouverts"},
    {ENFILE, "trop de fichiers ouverts sur le système"},
    {ENXIO, "périphérique absent, ou tube sans lecteur"},
    {ENODEV, "périphérique introuvable"},
    {EBUSY, "périphérique ou ressource occupé"},
    {ETXTBSY, "fichier en cours d'utilisation"},
    {EEXIST, "le fichier existe déjà"},
    {EXDEV, "les deux chemins sont sur des systèmes de fichiers différents"},
    {ENOTTY, "opération non prise en charge par ce périphérique"},
    {EPIPE, "le programme lecteur a fermé le tube"},
    {EAGAIN, "ressource momentanément indisponible"},
    {EINTR, "opération interrompue"},
    {ENOMEM, "mémoire insuffisante"},
    {EINVAL, "opération ou argument incorrect"},
    {EBADF, "descripteur de fichier incorrect"},
    {ETIMEDOUT, "délai dépassé"},
    {ENOTEMPTY, "le dossier n'est pas vide"},
    {ESPIPE, "positionnement impossible sur ce périphérique"},
    {EOVERFLOW, "valeur trop grande"},
};

QString RaisonOperation(QFileDevice::FileError erreur)
{
    switch (erreur) {
    case QFileDevice::NoError:
        return QStringLiteral("aucune erreur");
    case QFileDevice::ReadError:
        return QStringLiteral("erreur de lecture");
    case QFileDevice::WriteError:
        return QStringLiteral("erreur d'écriture");
    case QFileDevice::FatalError:
        return QStringLiteral("erreur fatale");
    case QFileDevice::ResourceError:
        return QStringLiteral("ressources insuffisantes");
    case QFileDevice::OpenError:
        return QStringLiteral("ouverture impossible");
    case QFileDevice::AbortError:
        return QStringLiteral("opération abandonnée");
    case QFileDevice::TimeOutError:
        return QStringLiteral("délai dépassé");
    case QFileDevice::RemoveError:
        return QStringLiteral("suppression impossible");
    case QFileDevice::RenameError:
        return QStringLiteral("renommage impossible");
    case QFileDevice::PositionError:
        return QStringLiteral("positionnement impossible");
    case QFileDevice::ResizeError:
        return QStringLiteral("redimensionnement impossible");
    case QFileDevice::PermissionsError:
        return QStringLiteral("accès refusé");
    case QFileDevice::CopyError:
        return QStringLiteral("copie impossible");
    case QFileDevice::UnspecifiedError:
        break;
    }
    return QStringLiteral("erreur inconnue");
}

} // namespace

QString RaisonErreurFichier(int numeroErreur)
{
    for (const Raison &r : raisonsSysteme)
        if (r.numero == numeroErreur)
            return QString::fromUtf8(r.texte);
    return QStringLiteral("erreur système %1").arg(numeroErreur);
}

QString RaisonErreurFichier(const QFileDevice &fichier)
{
    // Qt words a system error as the C library does (qt_error_string), so the text tells
    // which error it was; its own texts ("file to open is a directory") are not errors of
    // the system and fall back on the kind of operation.
    const QString texte = fichier.errorString();
    for (const Raison &r : raisonsSysteme)
        if (texte == qt_error_string(r.numero))
            return QString::fromUtf8(r.texte);
    if (QFileInfo(fichier.fileName()).isDir())
        return RaisonErreurFichier(EISDIR);
    return RaisonOperation(fichier.error());
}

} // namespace talvex
