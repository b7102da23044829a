#include "session/EtapeForages.h"

#include "session/SessionReleve.h"

namespace talvex
{

EtapeForages::EtapeForages(SessionReleve &session, Forages avant, Forages apres)
    : QUndoCommand(QStringLiteral("Importer forages")), session_(session), avant_(std::move(avant)),
      apres_(std::move(apres))
{
}

void EtapeForages::undo()
{
    session_.restaureForages(avant_);
}

void EtapeForages::redo()
{
    session_.restaureForages(apres_);
}

} // namespace talvex
