#pragma once

#include "model/ParametresTir.h"

#include <QUndoCommand>

namespace talvex
{

class DocumentTir;

// One change of the blast parameters, named after the parameter ("Bourrage"). The
// parameters are saved with the survey, so the step leaves it to be saved.
class EtapeParametres : public QUndoCommand
{
public:
    EtapeParametres(DocumentTir &document, const QString &nom, ParametresTir avant,
                    ParametresTir apres);

    void undo() override;
    void redo() override;

private:
    DocumentTir &document_;
    ParametresTir avant_;
    ParametresTir apres_;
};

} // namespace talvex
