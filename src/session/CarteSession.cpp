#include "format/NombreTexte.h"
#include "session/ExecuteCommande.h"
#include "session/MessagesPrincipale.h"
#include "session/SessionReleve.h"
#include "views/TrouCarteSous.h"

namespace talvex
{

void SessionReleve::CarteDesBanquettes(Dialogs &d)
{
    ExecuteCommande(d, [&] { carteDesBanquettes(d); });
}

void SessionReleve::carteDesBanquettes(Dialogs &d)
{
    setVue(VueActive::Carte);
    if (!ReleveCharge_) {
        d.message(MessagesPrincipale::M4);
        return;
    }
    montre({{QStringLiteral("Label11"), QStringLiteral("Détail relevé")}});
    dessineCarte();
}

// The details beside the map are the front's, as the top view gives them.
void SessionReleve::dessineCarte()
{
    const int front = StrToInt(texteFront_);
    trousCarte_ = DessineCarteBanquettes(dessin_, *Releve_, front, ParametresCarteDe(parametres_),
                                         forages_, format_);
    montreDetailsFront(front);
}

// The profile of the hole clicked, shown as picking its front and hole in the selectors
// shows it.
void SessionReleve::ClicDessin(QPoint point, Dialogs &d)
{
    if (!VueCarteActive() || !ReleveCharge_)
        return;
    const TrouCarte *trou = TrouCarteSous(trousCarte_, point);
    if (!trou)
        return;
    const TProfil &p = Releve_->ProfilTrous[trou->indexProfil];
    ChoisitProfil(p.NumeroFront, p.NumeroTrou, d);
}

} // namespace talvex
