#include "format/NombreTexte.h"
#include "print/PageDessus.h"
#include "print/PageProfil.h"
#include "print/PageQuatreProfils.h"
#include "print/PageTableau.h"
#include "printjob/TravailImpression.h"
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
    execute([&] {
        const int front = StrToInt(CBoxFront->currentText());
        if (!Releve || PremierProfilDuFront(*Releve, front) == 0) {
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
    execute([this] {
        if (!choisitImprimante() || !Releve)
            return;
        if (VueProfilActive) {
            const TProfil &profil = Releve->ProfilTrous[IndexProfilCourant];
            const QString surforation = Edtsurforation->text();
            ImprimeTravail(*Imprimante, [&](Page &page) {
                ImprimePageProfil(page, *Releve, profil, BanquettePrevue, surforation, format_);
            });
        }
        if (VueDessusActive) {
            const int front = StrToInt(CBoxFront->currentText());
            ImprimeTravail(*Imprimante,
                           [&](Page &page) { ImprimePageDessus(page, *Releve, front, format_); });
        }
    });
}

void TFPrincipale::BtnImprimeTableauClick()
{
    imprimeFront([this](Page &page, int front) { ImprimeTableau(page, *Releve, front, format_); });
}

void TFPrincipale::BtnImprimeTouslesProfilsClick()
{
    imprimeFront([this](Page &page, int front) {
        ImprimeProfilsFront(page, *Releve, front, BanquettePrevue, format_);
    });
}

} // namespace talvex
