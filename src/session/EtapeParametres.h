#pragma once

#include "model/ParametresTir.h"

#include <QUndoCommand>

namespace talvex
{

class SessionReleve;

// One change of the blast parameters, named after the parameter ("Bourrage"). The
// parameters are saved with the survey, so the step leaves it to be saved.
class EtapeParametres : public QUndoCommand
{
public:
    EtapeParametres(SessionReleve &session, const QString &nom, ParametresTir avant,
                    ParametresTir apres);

    void undo() override;
    void redo() override;

private:
    SessionReleve &session_;
    ParametresTir avant_;
    ParametresTir apres_;
};

} // namespace talvex
