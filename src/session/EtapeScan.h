#pragma once

#include "files/AssociationScan.h"
#include "geometry/Boite.h"
#include "geometry/FacesScannees.h"
#include "geometry/Georeference.h"

#include <QUndoCommand>

#include <map>
#include <optional>

namespace talvex
{

class DocumentTir;

// A scan associated with the blast, or taken away: the association and the faces it gave,
// before and after. The blast changes, so it is marked modified.
class EtapeScan : public QUndoCommand
{
public:
    struct Etat {
        std::optional<AssociationScan> association;
        FacesScannees faces;
        bool lues = false; // the faces are the scan's as read, none when it covers no front
        // What the faces were made for (FaceScanneeReleve).
        std::map<int, Boite> corridors;
        Georeference georeference;
    };

    EtapeScan(const QString &nom, DocumentTir &document, Etat avant, Etat apres);

    void undo() override;
    void redo() override;

private:
    DocumentTir &document_;
    Etat avant_;
    Etat apres_;
};

} // namespace talvex
