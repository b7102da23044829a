#include "ui/ImpressionsPrincipale.h"

#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "print/PageQuatreProfils.h"
#include "print/PageTableau.h"
#include "print/RapportTir.h"
#include "printjob/TravailImpression.h"
#include "session/ExecuteCommande.h"
#include "session/SessionReleve.h"
#include "tir/ParametresCharge.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <optional>

namespace talvex
{

bool ImpressionsPrincipale::choisitImprimante(Impression quoi)
{
    // The device resolution from the start: the screen-resolution mode would lay the
    // pages out at 96 dots per inch.
    if (!Imprimante) {
        Imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        Imprimante->setCreator(QStringLiteral("Talvex"));
    }
    nommeDocument(quoi);
    return dialogs_.printSetup(*Imprimante);
}

// The document is named after the survey and the front ("sample-rapport-F1"): the PDF's title,
// and the file the dialog proposes for the report, beside the survey.
void ImpressionsPrincipale::nommeDocument(Impression quoi)
{
    static const QString Quoi[] = {QStringLiteral("vue"), QStringLiteral("tableau"),
                                   QStringLiteral("profils"), QStringLiteral("rapport")};
    const QFileInfo releve(session_.document().Releve()->NomReleve);
    const QString base =
        releve.completeBaseName().isEmpty() ? QStringLiteral("releve") : releve.completeBaseName();
    const QString nom = QStringLiteral("%1-%2-F%3")
                            .arg(base, Quoi[static_cast<int>(quoi)])
                            .arg(session_.presentation().frontSuivi());
    Imprimante->setDocName(nom);
    if (quoi == Impression::Rapport)
        Imprimante->setOutputFileName(
            (releve.fileName().isEmpty() ? QDir::home() : releve.dir()).filePath(nom + ".pdf"));
}

ImpressionsPrincipale::Travail
ImpressionsPrincipale::travailFront(const std::function<void(Page &, int)> &pages,
                                    const QString &auteur) const
{
    const int front = session_.presentation().frontChoisi();
    const TReleve *releve = session_.document().Releve();
    if (!releve || PremierProfilDuFront(*releve, front) == 0) {
        dialogs_.message(MessageFrontSansProfil(front));
        return {};
    }
    return [pages, front, auteur](QPrinter &imprimante) {
        ImprimeTravail(
            imprimante, [&](Page &page) { pages(page, front); }, Orientation::Portrait, auteur);
    };
}

// The page of the view shown, as its row of the view table prints it. What it prints is read
// before any job opens, so that a bad number leaves no job behind.
ImpressionsPrincipale::Travail ImpressionsPrincipale::travailVue() const
{
    const PresentationReleve &p = session_.presentation();
    const std::optional<Vue> vue = p.vue();
    if (!session_.document().Releve() || !vue)
        return {};
    const PageVue page =
        p.objetVue(*vue).page(session_.document().contexte(), p.etatVue(), format_);
    if (!page.refus.isEmpty()) {
        dialogs_.message(page.refus);
        return {};
    }
    return [page](QPrinter &imprimante) {
        ImprimeTravail(imprimante, page.imprime, page.orientation);
    };
}

ImpressionsPrincipale::Travail ImpressionsPrincipale::travailTableau() const
{
    return travailFront([this](Page &page, int front) {
        ImprimeTableau(page, *session_.document().Releve(), front, format_);
    });
}

ImpressionsPrincipale::Travail ImpressionsPrincipale::travailProfils() const
{
    return travailFront([this](Page &page, int front) {
        ImprimeProfilsFront(page, *session_.document().Releve(), front,
                            session_.document().BanquettePrevue(), format_);
    });
}

ImpressionsPrincipale::Travail ImpressionsPrincipale::travailRapport() const
{
    ParametresChargeDe(session_.document().parametres());
    const Travail pages = travailFront(
        [this](Page &page, int front) {
            const DocumentTir &d = session_.document();
            const ResultatsTir &r = d.resultats();
            ImprimeRapportTir(page,
                              {d.contexte(), front, d.Releve()->NomReleve, r.controleDuFront(front),
                               PlanDuFront(*r.plan, front)},
                              format_);
        },
        session_.document().parametres().boutefeu);
    // A survey whose plan cannot be made is told before any dialog.
    if (const ResultatsTir &r = session_.document().resultats(); pages && !r.plan)
        throw ErreurConversion(r.erreurPlan);
    return pages;
}

ImpressionsPrincipale::ImpressionsPrincipale(const SessionReleve &session, Dialogs &dialogs,
                                             QWidget *fenetre,
                                             std::function<void(const QString &)> annonce)
    : session_(session), dialogs_(dialogs), format_(session.document().format()), fenetre_(fenetre),
      annonce_(std::move(annonce))
{
}

// Defined here, where QPrinter is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
ImpressionsPrincipale::~ImpressionsPrincipale() = default;

ImpressionsPrincipale::Travail ImpressionsPrincipale::travail(Impression quoi) const
{
    switch (quoi) {
    case Impression::Vue:
        return travailVue();
    case Impression::Tableau:
        return travailTableau();
    case Impression::Profils:
        return travailProfils();
    case Impression::Rapport:
        return travailRapport();
    }
    return {};
}

// The view's print dialog comes first, whatever is shown: users know it so. The other
// commands check what they print before any dialog.
void ImpressionsPrincipale::imprime(Impression quoi)
{
    ExecuteCommande(dialogs_, [&] {
        if (quoi == Impression::Vue) {
            if (choisitImprimante(quoi))
                if (const Travail pages = travailVue())
                    imprimeSur(pages, quoi);
            return;
        }
        if (const Travail pages = travail(quoi); pages && choisitImprimante(quoi))
            imprimeSur(pages, quoi);
    });
}

void ImpressionsPrincipale::imprimeSur(const Travail &pages, Impression quoi)
{
    pages(*Imprimante);
    static const QString Quoi[] = {
        QStringLiteral("Vue imprimée"), QStringLiteral("Tableau imprimé"),
        QStringLiteral("Profils imprimés"), QStringLiteral("Rapport de tir imprimé")};
    const QString fichier = Imprimante->outputFileName();
    annonce_(fichier.isEmpty()
                 ? QStringLiteral("%1 sur %2")
                       .arg(Quoi[static_cast<int>(quoi)], Imprimante->printerName())
                 : QStringLiteral("%1 dans %2")
                       .arg(Quoi[static_cast<int>(quoi)], QDir::toNativeSeparators(fichier)));
}

// A printer of its own: the pages are drawn for the screen, and printing from the preview
// goes through its own print dialog.
void ImpressionsPrincipale::apercu(Impression quoi)
{
    ExecuteCommande(dialogs_, [&] {
        const Travail pages = travail(quoi);
        if (!pages)
            return;
        QPrinter imprimante(QPrinter::HighResolution);
        QPrintPreviewDialog fenetre(&imprimante, fenetre_);
        // The window may ask for the pages again, for instance after a change of orientation, so
        // each request runs the whole job. It gets its own ExecuteCommande because Qt calls this
        // slot, and an exception must not pass through Qt's event handling.
        QObject::connect(
            &fenetre, &QPrintPreviewDialog::paintRequested, &fenetre,
            [&](QPrinter *cible) { ExecuteCommande(dialogs_, [&] { pages(*cible); }); });
        // `pages`, the printer and the window are locals used by reference, so this call has to
        // last until the window closes.
        dialogs_.printPreview(fenetre);
    });
}

} // namespace talvex
