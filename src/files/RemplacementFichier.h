#pragma once

#include "files/CibleEcriture.h"

#include <QByteArray>
#include <QString>

namespace talvex
{

// A new content for a file, written under a temporary name and put in place only when
// complete: until `valide` succeeds the old file stays as it was. The temporary file is
// beside the target, so the final rename cannot cross file systems; for a device or a pipe,
// which are written into rather than replaced, it is in the system's temporary folder.
// Whatever is not validated is removed on destruction.
class RemplacementFichier
{
public:
    // Throws ErreurConversion when the target may not be written or no temporary file can be
    // made beside it.
    RemplacementFichier(const QString &nomFichier, const CibleEcriture &cible);
    ~RemplacementFichier();
    RemplacementFichier(const RemplacementFichier &) = delete;
    RemplacementFichier &operator=(const RemplacementFichier &) = delete;

    // Where a writer that opens files by name (the printer) puts the content.
    const QString &cheminProvisoire() const { return provisoire_; }

    void ecrit(const QByteArray &contenu);

    // Flushes the content to the disk and puts it in place of the target, which keeps its
    // permission bits and, where the system lets us, its owner and group. Temporary files
    // that earlier writes to the same target left behind are removed.
    void valide();

private:
    void remplace();
    void reprendProprietaire() const;
    [[noreturn]] void echec(int numeroErreur) const;

    QString nomFichier_;
    CibleEcriture cible_;
    QString dossier_;
    QString provisoire_;
    int fd_ = -1;
    bool valide_ = false;
};

} // namespace talvex
