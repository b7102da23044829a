/*
 * Each step holds the complete parameters before and after, not only the one changed, and the push
 * itself applies the new ones through redo.
 */
#include "session/EtapeParametres.h"

#include "session/DocumentTir.h"

namespace talvex
{

EtapeParametres::EtapeParametres(DocumentTir &document, const QString &nom, ParametresTir avant,
                                 ParametresTir apres)
    : QUndoCommand(nom), document_(document), avant_(avant), apres_(apres)
{
}

void EtapeParametres::undo()
{
    document_.restaureParametres(avant_);
}

void EtapeParametres::redo()
{
    document_.restaureParametres(apres_);
}

} // namespace talvex
