#pragma once

#include "model/Releve.h"

#include <QUndoCommand>
#include <vector>

namespace talvex
{

class DocumentTir;

// What one step changes, as it was or as it became: the header and some profiles.
class EtatReleve
{
public:
    // The header and the profiles at `indices` of `releve`.
    EtatReleve(const TReleve &releve, const std::vector<int> &indices);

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
};

// One undoable change of the survey, made by redo() from the first push on. When pushed, the
// window already shows it as the user typed it: only a later redo shows it again.
class EtapeReleve : public QUndoCommand
{
public:
    EtapeReleve(DocumentTir &document, const QString &nom, EtatReleve avant, EtatReleve apres);

    void undo() override;
    void redo() override;

private:
    DocumentTir &document_;
    EtatReleve avant_;
    EtatReleve apres_;
    bool dejaMontre_ = true;
};

} // namespace talvex
