#include "ui/PaintBoxRetenue.h"
#include "ui/TFPrincipale.h"

#include <QAction>
#include <QMenuBar>

namespace talvex
{

// "Carte des banquettes" comes after "Vue de dessus", the other picture of a whole front; a
// click on the paint box goes to the session, which knows what it shows.
void TFPrincipale::creeCarteBanquettes()
{
    Cartedesbanquettes1 = new QAction(QStringLiteral("Carte des banquettes"), menuBar());
    Cartedesbanquettes1->setObjectName(QStringLiteral("Cartedesbanquettes1"));
    menuBar()->insertAction(Controledesbanquettes1, Cartedesbanquettes1);
    connect(Cartedesbanquettes1, &QAction::triggered, this,
            [this] { session_->CarteDesBanquettes(*dialogs_); });
    connect(PaintBoxDonnees, &PaintBoxRetenue::clic, this,
            [this](QPoint point) { session_->ClicDessin(point, *dialogs_); });
}

} // namespace talvex
