#include "files/RemplacementFichier.h"

#include "files/EchecEcriture.h"
#include "files/EcritureDirecte.h"
#include "files/FichiersProvisoires.h"
#include "format/RaisonErreurFichier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace talvex
{

namespace
{

QString Base(const CibleEcriture &cible)
{
    return QFileInfo(cible.chemin).fileName();
}

} // namespace

RemplacementFichier::RemplacementFichier(const QString &nomFichier, const CibleEcriture &cible)
    : nomFichier_(nomFichier), cible_(cible)
{
    const bool flux = cible.nature == CibleEcriture::Flux;
    dossier_ = flux ? QDir::tempPath() : QFileInfo(cible.chemin).path();
    // A file its owner made read-only is not replaced behind his back.
    if (cible.nature == CibleEcriture::Ordinaire &&
        faccessat(AT_FDCWD, QFile::encodeName(cible.chemin).constData(), W_OK, AT_EACCESS) != 0)
        echec(errno);
    // Private until the old file's bits are copied; a new file gets what the umask allows.
    const int mode = cible.nature == CibleEcriture::Absente ? 0666 : 0600;
    fd_ = CreeFichierProvisoire(dossier_, Base(cible), mode, provisoire_);
    if (fd_ < 0)
        echec(errno);
}

RemplacementFichier::~RemplacementFichier()
{
    if (!valide_)
        unlink(QFile::encodeName(provisoire_).constData());
    close(fd_);
}

void RemplacementFichier::echec(int numeroErreur) const
{
    EchecEcriture(nomFichier_, numeroErreur);
}

void RemplacementFichier::ecrit(const QByteArray &contenu)
{
    if (const int erreur = EcritTout(fd_, contenu))
        echec(erreur);
}

void RemplacementFichier::valide()
{
    if (cible_.nature == CibleEcriture::Flux) {
        QFile provisoire(provisoire_);
        if (!provisoire.open(QIODevice::ReadOnly))
            EchecEcriture(nomFichier_, RaisonErreurFichier(provisoire));
        EcritureDirecte(nomFichier_, cible_.chemin, provisoire.readAll());
        return;
    }
    remplace();
    valide_ = true;
    SupprimeProvisoiresAbandonnes(dossier_, Base(cible_));
}

void RemplacementFichier::remplace()
{
    if (cible_.nature == CibleEcriture::Ordinaire) {
        reprendProprietaire();
        if (fchmod(fd_, cible_.etat.st_mode & 07777) != 0)
            echec(errno);
    }
    // A delayed allocation on a full disk fails here, not at write.
    if (fsync(fd_) != 0)
        echec(errno);
    // Still locked while renamed, so no other writer takes it for a leftover.
    if (rename(QFile::encodeName(provisoire_).constData(),
               QFile::encodeName(cible_.chemin).constData()) != 0)
        echec(errno);
    const int dossier = open(QFile::encodeName(dossier_).constData(), O_RDONLY | O_CLOEXEC);
    if (dossier >= 0) {
        fsync(dossier);
        close(dossier);
    }
}

// Only the superuser may give a file away; others keep at least the group when they belong
// to it. A failure leaves the writer's own, as any new file.
void RemplacementFichier::reprendProprietaire() const
{
    if (fchown(fd_, cible_.etat.st_uid, cible_.etat.st_gid) != 0)
        (void)!fchown(fd_, static_cast<uid_t>(-1), cible_.etat.st_gid);
}

} // namespace talvex
