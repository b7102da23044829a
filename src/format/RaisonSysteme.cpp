/*
 * Translates system errors into French through one constant table that both lookups scan from the
 * top. One lookup starts from the error number, the other from the text the system gives for that
 * number, so an entry added to the table serves both.
 */
#include "format/RaisonSysteme.h"

#include <QtGlobal>
#include <cerrno>

namespace talvex
{

namespace
{

struct Raison {
    int code;
    // Both lookups read these bytes as UTF-8, so the accents depend on the literals being encoded
    // that way.
    const char *texte;
};

// The failures a file or a serial port can meet on this program's paths.
constexpr Raison Raisons[] = {
    {EACCES, "permission refusée"},
    {EPERM, "opération non permise"},
    {ENOENT, "fichier ou dossier inexistant"},
    {ENOTDIR, "un élément du chemin n'est pas un dossier"},
    {EISDIR, "c'est un dossier"},
    {EEXIST, "le fichier existe déjà"},
    {ENOSPC, "plus de place sur le disque"},
    {EDQUOT, "quota de disque dépassé"},
    {EFBIG, "fichier trop grand"},
    {EROFS, "système de fichiers en lecture seule"},
    {ENAMETOOLONG, "nom de fichier trop long"},
    {ELOOP, "trop de liens symboliques"},
    {EMFILE, "trop de fichiers ouverts"},
    {ENFILE, "trop de fichiers ouverts sur le système"},
    {ETXTBSY, "fichier en cours d'utilisation"},
    {EIO, "erreur d'entrée-sortie"},
    {ENODEV, "périphérique absent"},
    {ENXIO, "périphérique absent ou hors d'atteinte"},
    {EBUSY, "périphérique occupé"},
    {EAGAIN, "ressource momentanément indisponible"},
    {ENOTTY, "ce périphérique n'est pas un port série"},
    {EINVAL, "valeur refusée par le système"},
    {EBADF, "descripteur de fichier incorrect"},
    {EINTR, "appel interrompu"},
    {EPIPE, "le programme lecteur a fermé le tube"},
    {EXDEV, "les deux chemins sont sur des systèmes de fichiers différents"},
    {ENOMEM, "mémoire insuffisante"},
};

} // namespace

QString RaisonSysteme(int code)
{
    for (const Raison &raison : Raisons) {
        if (raison.code == code)
            return QString::fromUtf8(raison.texte);
    }
    // An unlisted code still gives a message: 9999 becomes "erreur système 9999".
    return QStringLiteral("erreur système %1").arg(code);
}

QString RaisonSystemeDuTexte(const QString &texteSysteme)
{
    // The system's text is asked for again at each entry, since it varies with the platform and
    // language. The comparison is exact: a text with anything added around the system's words
    // finds no entry.
    for (const Raison &raison : Raisons) {
        if (qt_error_string(raison.code) == texteSysteme)
            return QString::fromUtf8(raison.texte);
    }
    // The empty text is what sends RaisonErreurFichier on to its own fallbacks.
    return {};
}

} // namespace talvex
