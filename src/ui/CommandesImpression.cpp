/*
 * Prints the current view, the table, the profiles or the blast report, and shows previews. The
 * travail...() methods check the survey and the front first and return a Travail, a function that
 * draws the pages on whatever printer it is given, or an empty one when there is nothing to print.
 * imprime() runs it on the printer picked in the dialog, while apercu() runs it on a printer made
 * for the preview. Jobs copy the front and the measures but read the survey through session_ when
 * they run, so it must still be loaded then.
 */
#include "format/NombreTexte.h"
#include "geometry/MesuresAffichees.h"
#include "print/PageCarte.h"
#include "print/PageDessus.h"
#include "print/PageProfil.h"
#include "print/PageQuatreProfils.h"
#include "print/PageTableau.h"
#include "print/RapportTir.h"
#include "printjob/TravailImpression.h"
#include "session/ExecuteCommande.h"
#include "tir/ParametresCharge.h"
#include "ui/TFPrincipale.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace talvex
{

bool TFPrincipale::choisitImprimante()
{
    // The device resolution from the start: the screen-resolution mode would lay the
    // pages out at 96 dots per inch.
    if (!Imprimante)
        Imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The same QPrinter is passed each time, so settings left on it by an earlier dialog carry
    // over to the next job.
    return dialogs_->printSetup(*Imprimante);
}

TFPrincipale::Travail
TFPrincipale::travailFront(const std::function<void(Page &, int)> &pages) const
{
    const int front = StrToInt(session_->presentation().texteFront());
    const TReleve *releve = session_->document().Releve();
    if (!releve || PremierProfilDuFront(*releve, front) == 0) {
        dialogs_->message(MessageFrontSansProfil(front));
        return {};
    }
    // Copies are captured because the job outlives this call and the `pages` argument it was
    // given. The inner lambda may use references, being used while the job runs.
    return [pages, front](QPrinter &imprimante) {
        ImprimeTravail(imprimante, [&](Page &page) { pages(page, front); });
    };
}

// The profile page or the top-view page of the chosen front. The measures and the front are
// read before any job opens, so that a bad number leaves no job behind.
TFPrincipale::Travail TFPrincipale::travailVue() const
{
    const SessionReleve &s = *session_;
    if (!s.document().Releve())
        return {};
    if (s.presentation().VueProfilActive()) {
        const MesuresAffichees mesures = CalculMesuresAffichees(
            s.document().Releve()->ProfilTrous[s.presentation().IndexProfilCourant()],
            Edtsurforation->text(), format_);
        return [this, mesures](QPrinter &imprimante) {
            ImprimeTravail(imprimante, [&](Page &page) {
                ImprimePageProfil(page, *session_->document().Releve(), mesures,
                                  session_->document().BanquettePrevue(), format_);
            });
        };
    }
    if (s.presentation().VueDessusActive()) {
        const int front = StrToInt(s.presentation().texteFront());
        return [this, front](QPrinter &imprimante) {
            ImprimeTravail(imprimante, [&](Page &page) {
                ImprimePageDessus(page, *session_->document().Releve(), front, format_);
            });
        };
    }
    if (s.presentation().VueCarteActive()) {
        // As in travailFront(), a front without a profile is reported here and yields no job,
        // before a page is started.
        const int front = StrToInt(s.presentation().texteFront());
        if (PremierProfilDuFront(*s.document().Releve(), front) == 0) {
            dialogs_->message(MessageFrontSansProfil(front));
            return {};
        }
        return [this, front](QPrinter &imprimante) {
            const SessionReleve &s = *session_;
            ImprimeTravail(
                imprimante,
                [&](Page &page) {
                    ImprimePageCarte(page, *s.document().Releve(), front,
                                     ParametresCarteDe(s.document().parametres()),
                                     s.document().forages(), format_);
                },
                Orientation::Landscape);
        };
    }
    // With no view active the job is empty, and BtnimprimerClick() ends without printing.
    return {};
}

TFPrincipale::Travail TFPrincipale::travailTableau() const
{
    return travailFront([this](Page &page, int front) {
        ImprimeTableau(page, *session_->document().Releve(), front, format_);
    });
}

TFPrincipale::Travail TFPrincipale::travailProfils() const
{
    return travailFront([this](Page &page, int front) {
        ImprimeProfilsFront(page, *session_->document().Releve(), front,
                            session_->document().BanquettePrevue(), format_);
    });
}

TFPrincipale::Travail TFPrincipale::travailRapport() const
{
    // The result is dropped on purpose: the call is made for its failure. If the charge parameters
    // cannot be derived, the exception leaves here, before a job exists or the print dialog opens.
    ParametresChargeDe(session_->document().parametres());
    return travailFront([this](Page &page, int front) {
        const SessionReleve &s = *session_;
        ImprimeRapportTir(page,
                          {*s.document().Releve(), front, s.document().parametres(),
                           s.document().forages(), s.document().nomFichier()},
                          format_);
    });
}

void TFPrincipale::imprime(const Travail &travail)
{
    // The job is tested first, so an empty one, whose reason may already have been shown, does not
    // open the print dialog.
    if (travail && choisitImprimante())
        travail(*Imprimante);
}

// The view's print dialog comes first, whatever is shown: users know it so.
void TFPrincipale::BtnimprimerClick()
{
    ExecuteCommande(*dialogs_, [this] {
        if (choisitImprimante())
            if (const Travail travail = travailVue())
                travail(*Imprimante);
    });
}

void TFPrincipale::BtnImprimeTableauClick()
{
    // The job is built inside the command, so a front number that cannot be converted fails under
    // ExecuteCommande() like the printing itself.
    ExecuteCommande(*dialogs_, [this] { imprime(travailTableau()); });
}

void TFPrincipale::BtnImprimeTouslesProfilsClick()
{
    ExecuteCommande(*dialogs_, [this] { imprime(travailProfils()); });
}

void TFPrincipale::RapportTir1Click()
{
    ExecuteCommande(*dialogs_, [this] { imprime(travailRapport()); });
}

// A printer of its own: the pages are drawn for the screen, and printing from the preview
// goes through its own print dialog.
void TFPrincipale::apercu(const std::function<Travail()> &travail)
{
    ExecuteCommande(*dialogs_, [&] {
        // The caller passes a function that builds the job rather than the job itself, so the
        // checks made while building also run under ExecuteCommande(). Declared before the dialog,
        // `pages` outlives it and the handler that refers to it.
        const Travail pages = travail();
        if (!pages)
            return;
        QPrinter imprimante(QPrinter::HighResolution);
        QPrintPreviewDialog fenetre(&imprimante, this);
        // Qt emits paintRequested whenever the preview needs its pages again, including after a
        // change of page setup, so the job must be repeatable. Each run has its own
        // ExecuteCommande() because an exception must not travel through Qt's signal delivery.
        connect(&fenetre, &QPrintPreviewDialog::paintRequested, this,
                [&](QPrinter *cible) { ExecuteCommande(*dialogs_, [&] { pages(*cible); }); });
        dialogs_->printPreview(fenetre);
    });
}

} // namespace talvex
