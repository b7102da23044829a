#include "format/NombreTexte.h"
#include "geometry/MesuresAffichees.h"
#include "print/PageDessus.h"
#include "print/PageProfil.h"
#include "print/PageQuatreProfils.h"
#include "print/PageTableau.h"
#include "printjob/TravailImpression.h"
#include "session/ExecuteCommande.h"
#include "ui/TFPrincipale.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>

namespace talvex
{

bool TFPrincipale::choisitImprimante()
{
    // The device resolution from the start: the screen-resolution mode would lay the
    // pages out at 96 dots per inch.
    if (!Imprimante)
        Imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return dialogs_->printSetup(*Imprimante);
}

void TFPrincipale::imprimeFront(const std::function<void(Page &, int)> &pages)
{
    ExecuteCommande(*dialogs_, [&] {
        const int front = StrToInt(session_->texteFront());
        const TReleve *releve = session_->Releve();
        if (!releve || PremierProfilDuFront(*releve, front) == 0) {
            dialogs_->message(MessageFrontSansProfil(front));
            return;
        }
        if (choisitImprimante())
            ImprimeTravail(*Imprimante, [&](Page &page) { pages(page, front); });
    });
}

// The view on screen: the profile page, or the top-view page of the chosen front. The front
// is read before the job opens, so that a bad number leaves no job behind.
void TFPrincipale::BtnimprimerClick()
{
    ExecuteCommande(*dialogs_, [this] {
        const SessionReleve &s = *session_;
        if (!choisitImprimante() || !s.Releve())
            return;
        if (s.VueProfilActive()) {
            const MesuresAffichees mesures = CalculMesuresAffichees(
                s.Releve()->ProfilTrous[s.IndexProfilCourant()], Edtsurforation->text(), format_);
            ImprimeTravail(*Imprimante, [&](Page &page) {
                ImprimePageProfil(page, *s.Releve(), mesures, s.BanquettePrevue(), format_);
            });
        }
        if (s.VueDessusActive()) {
            const int front = StrToInt(s.texteFront());
            ImprimeTravail(*Imprimante, [&](Page &page) {
                ImprimePageDessus(page, *s.Releve(), front, format_);
            });
        }
    });
}

void TFPrincipale::BtnImprimeTableauClick()
{
    imprimeFront([this](Page &page, int front) {
        ImprimeTableau(page, *session_->Releve(), front, format_);
    });
}

void TFPrincipale::BtnImprimeTouslesProfilsClick()
{
    imprimeFront([this](Page &page, int front) {
        ImprimeProfilsFront(page, *session_->Releve(), front, session_->BanquettePrevue(), format_);
    });
}

} // namespace talvex
