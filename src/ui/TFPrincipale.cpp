#include "ui/TFPrincipale.h"

#include "ui/AnnulationPartout.h"
#include "ui/AuPremierPlan.h"
#include "ui/ImpressionsPrincipale.h"
#include "ui/PaintBoxRetenue.h"
#include "ui/PanneauPrincipal.h"
#include "ui/ParametresMemorises.h"
#include "ui/PolicePrincipale.h"
#include "ui/ProgressionScan.h"
#include "ui/QtDialogs.h"
#include "ui/TFtransfertKorvane.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <algorithm>

namespace talvex
{

TFPrincipale::TFPrincipale(const FormatSettings &format, Dialogs *dialogs, QWidget *parent)
    : QMainWindow(parent), format_(format)
{
    if (!dialogs) {
        dialogsPropres_ = std::make_unique<QtDialogs>(this);
        dialogs = dialogsPropres_.get();
    }
    dialogs_ = dialogs;

    setObjectName(QStringLiteral("FPrincipale"));
    setFont(PolicePrincipale());
    creeMenu();
    // The controls keep their designed places; below the designed client size the window
    // scrolls rather than cutting them off.
    panneau_ = new PanneauPrincipal(this);
    setCentralWidget(panneau_);
    statusBar()->setObjectName(QStringLiteral("BarreEtat"));
    placeDansEcran();

    PaintBoxRetenue &dessin = panneau_->paintBox();
    session_ = std::make_unique<SessionReleve>(format_, dessin.mesureTexte());
    // The box paints the picture of the view shown whenever Qt asks it to.
    const PresentationReleve &presentation = session_->presentation();
    dessin.montre(presentation.image());
    connect(&presentation, &PresentationReleve::imageChange, &dessin,
            qOverload<>(&QWidget::update));
    panneau_->relie(*session_, *dialogs_);
    new AnnulationPartout(Annuler1, Retablir1, this);
    relieMenus();
    relieSession();
    relieImpressions();
    montreTitre();
}

// The panel goes first, while the session it commits into is still there.
TFPrincipale::~TFPrincipale()
{
    delete panneau_;
}

void TFPrincipale::relieSession()
{
    DocumentTir &document = session_->document();
    QUndoStack &pile = document.pile();
    connect(&pile, &QUndoStack::indexChanged, this, &TFPrincipale::montrePile);
    connect(&pile, &QUndoStack::cleanChanged, this, &TFPrincipale::montrePile);
    connect(&document, &DocumentTir::etatChange, this, &TFPrincipale::montreTitre);
    connect(&document, &DocumentTir::etatChange, this, &TFPrincipale::montreCommandes);
    connect(&document, &DocumentTir::releveEcrit, this, [this](const QString &chemin) {
        annonce(QStringLiteral("Relevé enregistré dans %1").arg(QDir::toNativeSeparators(chemin)));
    });
    montreCommandes();
    document.setParametresMemorises(ParametresMemorises());
    connect(&document, &DocumentTir::parametresChange, this,
            [&document] { MemoriseParametres(document.parametres()); });
    connect(&document, &DocumentTir::scanChange, this,
            [this, &document] { RetirerScan1->setEnabled(document.scan().has_value()); });
    RelieProgressionScan(this, *session_, *dialogs_);
}

void TFPrincipale::relieImpressions()
{
    impressions_ = std::make_unique<ImpressionsPrincipale>(
        *session_, *dialogs_, this, [this](const QString &texte) { annonce(texte); });
    ImpressionsPrincipale &i = *impressions_;
    connect(panneau_, &PanneauPrincipal::imprimer, this, [&i] { i.imprime(Impression::Vue); });
    connect(panneau_, &PanneauPrincipal::imprimeTableau, this,
            [&i] { i.imprime(Impression::Tableau); });
    connect(panneau_, &PanneauPrincipal::imprimeProfils, this,
            [&i] { i.imprime(Impression::Profils); });
}

void TFPrincipale::closeEvent(QCloseEvent *event)
{
    // The title bar asks what "Quitter" asks, so an unsaved survey is never lost silently;
    // a value being typed is part of it.
    panneau_->valideChampEnCours();
    // `quitteSansQuestion_` is set once "Quitter" has had its answer, which keeps close() from
    // asking a second time.
    if (quitteSansQuestion_ || session_->peutQuitter(*dialogs_))
        event->accept();
    else
        event->ignore();
}

void TFPrincipale::montrePile()
{
    const QUndoStack &pile = session_->document().pile();
    // With a step named "Saisie" the entry reads "&Annuler Saisie"; with nothing to undo it is the
    // bare command, disabled below.
    const auto texte = [](const QString &commande, const QString &etape) {
        return etape.isEmpty() ? commande : commande + QLatin1Char(' ') + etape;
    };
    Annuler1->setText(texte(QStringLiteral("&Annuler"), pile.undoText()));
    Annuler1->setEnabled(pile.canUndo());
    Retablir1->setText(texte(QStringLiteral("&Rétablir"), pile.redoText()));
    Retablir1->setEnabled(pile.canRedo());
}

// The designed client size, below the menus and above the status bar, 10 pixels from the
// corner; on a screen too small for it (a laptop at 150 %) the window keeps within the screen,
// the title bar and borders included, and the panel scrolls.
void TFPrincipale::placeDansEcran()
{
    // What the window manager adds around the client area, in logical pixels.
    const QSize cadre(16, 48);
    const QRect ecran = screen()->availableGeometry();
    const QSize voulue(1024,
                       800 + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
    const QSize taille = voulue.boundedTo(ecran.size() - cadre);
    resize(taille);
    const int libre = std::max(0, ecran.width() - taille.width() - cadre.width());
    const int libreY = std::max(0, ecran.height() - taille.height() - cadre.height());
    move(ecran.topLeft() + QPoint(std::min(10, libre), std::min(10, libreY)));
}

// Told until the next message: long enough to be read after a dialog closes.
void TFPrincipale::annonce(const QString &texte)
{
    statusBar()->showMessage(texte);
}

// What prints, reads or writes a survey's holes is offered only with a survey: nothing then
// fails on empty fields. The views and the saves keep telling that there is no survey.
void TFPrincipale::montreCommandes()
{
    const bool charge = session_->document().ReleveCharge();
    for (QAction *action :
         {Imprimer1, ImporterForages1, ExporterForation1, RapportTir1, Apercu1->menuAction(),
          ApercuVue1, ApercuTableau1, ApercuProfils1, ApercuRapport1})
        action->setEnabled(charge);
}

void TFPrincipale::montreTitre()
{
    const SessionReleve &s = *session_;
    // The survey is read only when one is loaded; otherwise the empty name leaves the application
    // title alone.
    const QString nom = s.document().ReleveCharge()
                            ? QFileInfo(s.document().Releve()->NomReleve).fileName()
                            : QString();
    const QString titre = QStringLiteral("Talvex 4.6");
    // Qt replaces "[*]" with the unsaved marker when the window is modified, so the title must
    // keep it for the next call to show.
    setWindowTitle((nom.isEmpty() ? titre : titre + QStringLiteral(" — ") + nom) +
                   QStringLiteral("[*]"));
    setWindowModified(s.document().ReleveCharge() && !s.document().ReleveEnregistre());
}

void TFPrincipale::OuvrirReleve(const QString &nomFichier)
{
    session_->OuvrirFichier(nomFichier, *dialogs_, panneau_->hauteurMire());
}

TFtransfertKorvane &TFPrincipale::fenetreTransfert()
{
    if (!FtransfertKorvane) {
        // Parented to this window, which deletes it; its "Fermer" button only hides it, so the
        // same instance and its connections serve again.
        FtransfertKorvane =
            new TFtransfertKorvane(format_, ProcedureTransfert::SilenceKorvane, this);
        FtransfertKorvane->setObjectName(QStringLiteral("FtransfertKorvane"));
        // The text received is the survey's to keep, not the window's.
        connect(FtransfertKorvane, &TFtransfertKorvane::texteRecu, &session_->document(),
                &DocumentTir::recoitTransfert);
        connect(FtransfertKorvane, &TFtransfertKorvane::texteRetire, &session_->document(),
                &DocumentTir::oublieTransfert);
        FtransfertKorvane->setAvertissement(
            [this](const QString &texte) { dialogs_->error(texte); });
    }
    return *FtransfertKorvane;
}

void TFPrincipale::TransfertKorvane1Click()
{
    if (!session_->TransfertKorvane(*dialogs_))
        return;
    AuPremierPlan(&fenetreTransfert());
}

void TFPrincipale::Quitter1Click()
{
    if (!session_->peutQuitter(*dialogs_))
        return;
    quitteSansQuestion_ = true;
    close();
}

} // namespace talvex
