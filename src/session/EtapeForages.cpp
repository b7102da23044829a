/*
 * Swaps whole sets of tracks in the document; pushing the step runs redo, and that is what first
 * puts the imported tracks in place.
 */
#include "session/EtapeForages.h"

#include "session/DocumentTir.h"

namespace talvex
{

EtapeForages::EtapeForages(DocumentTir &document, Forages avant, Forages apres)
    : QUndoCommand(QStringLiteral("Importer forages")), document_(document),
      avant_(std::move(avant)), apres_(std::move(apres))
{
}

void EtapeForages::undo()
{
    document_.restaureForages(avant_);
}

void EtapeForages::redo()
{
    document_.restaureForages(apres_);
}

} // namespace talvex
