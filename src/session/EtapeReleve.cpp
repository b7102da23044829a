/*
 * Undo steps for survey edits, built on partial snapshots. An EtatReleve copies the header fields
 * and the chosen profiles, and EtapeReleve hands the one before or after to
 * DocumentTir::restaure(), which writes it back.
 */
#include "session/EtapeReleve.h"

#include "session/DocumentTir.h"

namespace talvex
{

EtatReleve::EtatReleve(const TReleve &releve, const std::vector<int> &indices)
    : chantier_(releve.Chantier), emplacement_(releve.Emplacement),
      orientation_(releve.Orientation), palier_(releve.Palier), date_(releve.Date)
{
    profils_.reserve(indices.size());
    for (int i : indices)
        profils_.emplace_back(i, releve.ProfilTrous[i]);
}

void EtatReleve::remet(TReleve &releve) const
{
    releve.Chantier = chantier_;
    releve.Emplacement = emplacement_;
    releve.Orientation = orientation_;
    releve.Palier = palier_;
    releve.Date = date_;
    for (const auto &[i, profil] : profils_)
        releve.ProfilTrous[i] = profil;
}

// 0 can mean "no single profile" because profiles are numbered from 1.
int EtatReleve::profilUnique() const
{
    return profils_.size() == 1 ? profils_.front().first : 0;
}

EtapeReleve::EtapeReleve(DocumentTir &document, const QString &nom, EtatReleve avant,
                         EtatReleve apres)
    : QUndoCommand(nom), document_(document), avant_(std::move(avant)), apres_(std::move(apres))
{
}

void EtapeReleve::undo()
{
    document_.restaure(avant_);
}

void EtapeReleve::redo()
{
    // The flag is true for the redo() run by the push, then false for good.
    document_.restaure(apres_, dejaMontre_);
    dejaMontre_ = false;
}

} // namespace talvex
