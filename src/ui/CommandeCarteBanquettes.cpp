#include "ui/PaintBoxRetenue.h"
#include "ui/TFPrincipale.h"

namespace talvex
{

// A click on the paint box goes to the session, which knows what it shows (a hole of the
// burden map). The paint box takes no focus: the field being typed into is committed first.
void TFPrincipale::relieClicDessin()
{
    connect(PaintBoxDonnees, &PaintBoxRetenue::clic, this, [this](QPoint point) {
        valideChampEnCours();
        session_->ClicDessin(point, *dialogs_);
    });
}

} // namespace talvex
