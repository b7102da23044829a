/*
 * Undo step for the scan: undo() and redo() pass a whole saved state to
 * DocumentTir::restaureScan(), which replaces the current one.
 */
#include "session/EtapeScan.h"

#include "session/DocumentTir.h"

namespace talvex
{

EtapeScan::EtapeScan(const QString &nom, DocumentTir &document, Etat avant, Etat apres)
    : QUndoCommand(nom), document_(document), avant_(std::move(avant)), apres_(std::move(apres))
{
}

void EtapeScan::undo()
{
    document_.restaureScan(avant_);
}

void EtapeScan::redo()
{
    document_.restaureScan(apres_);
}

} // namespace talvex
