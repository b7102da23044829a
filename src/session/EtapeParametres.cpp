#include "session/EtapeParametres.h"

#include "session/SessionReleve.h"

namespace talvex
{

EtapeParametres::EtapeParametres(SessionReleve &session, const QString &nom, ParametresTir avant,
                                 ParametresTir apres)
    : QUndoCommand(nom), session_(session), avant_(avant), apres_(apres)
{
}

void EtapeParametres::undo()
{
    session_.restaureParametres(avant_);
}

void EtapeParametres::redo()
{
    session_.restaureParametres(apres_);
}

} // namespace talvex
