#include "ui/AuPremierPlan.h"
#include "ui/TFGuide.h"
#include "ui/TFPrincipale.h"

namespace talvex
{

// "Guide de l'utilisateur": one window for the program's life, brought back to the front.
void TFPrincipale::GuideUtilisateur1Click()
{
    if (!FGuide) {
        const QString chemin = CheminGuide();
        if (chemin.isEmpty()) {
            dialogs_->message(QStringLiteral("Le guide de l'utilisateur est introuvable : il "
                                             "n'a pas été installé avec Talvex."));
            return;
        }
        FGuide = new TFGuide(chemin, this);
    }
    AuPremierPlan(FGuide);
}

} // namespace talvex
