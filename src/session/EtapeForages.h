#pragma once

#include "geometry/Forages.h"

#include <QUndoCommand>

namespace talvex
{

class DocumentTir;

// One import of hole tracks: the tracks held before and after. The survey itself does not
// change, so undoing back to a saved survey leaves nothing to save.
class EtapeForages : public QUndoCommand
{
public:
    EtapeForages(DocumentTir &document, Forages avant, Forages apres);

    void undo() override;
    void redo() override;

private:
    DocumentTir &document_;
    Forages avant_;
    Forages apres_;
};

} // namespace talvex
