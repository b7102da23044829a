/*
 * Turns the error state of a Qt file device into a French reason by trying three sources, the most
 * precise first. The device's error text is matched against the known system errors, then its path
 * is tested for being a directory, and last its error kind picks a general phrase.
 */
#include "format/RaisonErreurFichier.h"

#include "format/RaisonSysteme.h"

#include <QFileInfo>

#include <cerrno>

namespace talvex
{

namespace
{

QString RaisonOperation(QFileDevice::FileError erreur)
{
    // Without a default label, a compiler that checks enum switches can point out an enumerator
    // missing here.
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
        return QStringLiteral("permission refusée");
    case QFileDevice::CopyError:
        return QStringLiteral("copie impossible");
    case QFileDevice::UnspecifiedError:
        break;
    }
    // Reached by UnspecifiedError and by a value that matches no case, so the reason is never
    // empty.
    return QStringLiteral("erreur inconnue");
}

} // namespace

QString RaisonErreurFichier(const QFileDevice &fichier)
{
    // Qt's own texts ("file to open is a directory") are not errors of the system and fall
    // back on the kind of operation.
    const QString systeme = RaisonSystemeDuTexte(fichier.errorString());
    if (!systeme.isEmpty())
        return systeme;
    // The path is tested on disk at the time of the call, and a directory gets the same words as a
    // real EISDIR.
    if (QFileInfo(fichier.fileName()).isDir())
        return RaisonSysteme(EISDIR);
    return RaisonOperation(fichier.error());
}

} // namespace talvex
