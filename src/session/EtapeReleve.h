#pragma once

#include "model/Releve.h"

#include <QUndoCommand>
#include <vector>

namespace talvex
{

class SessionReleve;

// What one step changes, as it was or as it became: the header and some profiles, and
// the profile that was shown.
class EtatReleve
{
public:
    // The header and the profiles at `indices` of `releve`.
    EtatReleve(const TReleve &releve, const std::vector<int> &indices, int indexCourant);

    void remet(TReleve &releve) const;
    // The one profile the step changed, or 0 when it changed the header or several.
    int profilUnique() const;

private:
    QString chantier_;
    QString emplacement_;
    QString orientation_;
    QString palier_;
    double date_ = 0;
    std::vector<std::pair<int, TProfil>> profils_;
    int indexCourant_ = 0;
};

// One undoable change of the survey. The command has already made the change and shown it
// when the step is pushed, so the first redo does nothing.
class EtapeReleve : public QUndoCommand
{
public:
    EtapeReleve(SessionReleve &session, const QString &nom, EtatReleve avant, EtatReleve apres);

    void undo() override;
    void redo() override;

private:
    SessionReleve &session_;
    EtatReleve avant_;
    EtatReleve apres_;
    bool fait_ = true;
};

} // namespace talvex
