#pragma once

#include "format/FormatSettings.h"
#include "session/Dialogs.h"
#include "session/SessionReleve.h"
#include "ui/FichiersRecents.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace talvex
{

class Page;
class PaintBoxRetenue;
class TFConceptionFront;
class TFControleBanquettes;
class TFGuide;
class TFPlanChargement;
class TFtransfertKorvane;

// The main window: it forwards what the user does to the survey session and shows what
// the session's document and presentation report. Its controls are private; they carry their
// names as object names, which is how tests and other windows find them.
class TFPrincipale : public QMainWindow
{
    Q_OBJECT
public:
    // `dialogs` answers every box and dialog; without one the window uses the real ones.
    explicit TFPrincipale(const FormatSettings &format, Dialogs *dialogs = nullptr,
                          QWidget *parent = nullptr);
    ~TFPrincipale() override;

    // As if "Ouvrir relevé" had been confirmed with `nomFichier` (the command line).
    void OuvrirReleve(const QString &nomFichier);

    SessionReleve &session() { return *session_; }
    // The transfer window, made the first time it is asked for: the start does without it.
    TFtransfertKorvane &fenetreTransfert();
    Dialogs &dialogs() { return *dialogs_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    // A print command's pages, drawn on the printer given; read from the survey beforehand.
    using Travail = std::function<void(QPrinter &)>;

    // The menus, all built here in their order on the bar (MenusPrincipale.cpp).
    void creeMenu();
    void creeMenuFichier();
    void creeMenuEdition();
    void creeMenuAide();
    void relieMenus();
    void montreRecents();
    void ouvreRecent(const QString &chemin);
    void APropos1Click();
    // The guide's window (CommandeGuide.cpp).
    void GuideUtilisateur1Click();

    // Window layout (TFPrincipale.cpp).
    void creePanneaux();
    void creeControlesGauche();
    void creeControlesHaut();
    void ordreTabulation();
    void relieCommandes();
    void relieChamps();
    // Commits a field as Enter does; the one being typed into, if any.
    void valideChamp(QLineEdit *edit);
    void valideChampEnCours();
    void relieChampsAffiches();
    void relieSession();
    // The click on the map (CommandeCarteBanquettes.cpp).
    void relieClicDessin();
    // The "Plan de chargement" window (CommandePlanChargement.cpp).
    void Plandechargement1Click();
    // The "Conception du front" window (CommandeConceptionFront.cpp).
    void Conceptiondufront1Click();

    // What the session shows (MontreSession.cpp).
    void montre(const TextesChamps &champs);
    void remplitListe(ChampAffiche selecteur, const QStringList &entrees);
    void montrePile();
    // The caption: the survey's file name and the unsaved marker.
    void montreTitre();
    // The field's own undo history ends where its text was committed, so Ctrl+Z then
    // reaches the survey's.
    static void oublieHistorique(QLineEdit *edit);
    QString hauteurMire() const;

    // Commands the window keeps: windows it shows, quitting.
    void TransfertKorvane1Click();
    void Controledesbanquettes1Click();
    void Quitter1Click();

    // Print jobs (CommandesImpression.cpp).
    void BtnimprimerClick();
    void BtnImprimeTableauClick();
    void BtnImprimeTouslesProfilsClick();
    void RapportTir1Click();
    // The printer, and the print dialog; false when the user cancelled it.
    bool choisitImprimante();
    // The view shown, as "Imprimer" prints it; nothing when no view is shown.
    Travail travailVue() const;
    // The table or the four-profile pages of the chosen front; a message and nothing when
    // no profile carries it.
    Travail travailFront(const std::function<void(Page &, int)> &pages) const;
    Travail travailTableau() const;
    Travail travailProfils() const;
    // "Rapport de tir" of the chosen front; the plan's inputs are checked before any dialog.
    Travail travailRapport() const;
    // The print dialog, then the job.
    void imprime(const Travail &travail);
    // "Aperçu avant impression…": the pages the command would print, in the preview window.
    void apercu(const std::function<Travail()> &travail);

    FormatSettings format_;
    std::unique_ptr<Dialogs> dialogsPropres_;
    Dialogs *dialogs_;
    std::unique_ptr<SessionReleve> session_;
    bool quitteSansQuestion_ = false;
    // The printer of every report: made at the first print command, then kept, so the
    // print dialog shows the choices of the last job.
    std::unique_ptr<QPrinter> Imprimante;
    // The control that shows each value of the session.
    std::map<ChampAffiche, QWidget *> champsAffiches_;
    // What committing each editable field does.
    QHash<QLineEdit *, std::function<void()>> validations_;
    bool valideEnCours_ = false;
    FichiersRecents recents_;

    TFtransfertKorvane *FtransfertKorvane = nullptr;
    // Created the first time it is asked for, then shown again.
    QPointer<TFControleBanquettes> FControleBanquettes;
    QPointer<TFPlanChargement> FPlanChargement;
    QPointer<TFConceptionFront> FConceptionFront;
    QPointer<TFGuide> FGuide;

    QMenu *Fichier1 = nullptr;
    QAction *Chargerrelev1 = nullptr;
    QAction *Enregistrer1 = nullptr;
    QAction *Enregistrersous1 = nullptr;
    QAction *ImporterForages1 = nullptr;
    QAction *Georeference1 = nullptr;
    QAction *ExporterForation1 = nullptr;
    QAction *Fermer1 = nullptr;
    QAction *Quitter1 = nullptr;
    QMenu *Recents1 = nullptr;
    QMenu *Apercu1 = nullptr;
    QAction *ApercuVue1 = nullptr;
    QAction *ApercuTableau1 = nullptr;
    QAction *ApercuProfils1 = nullptr;
    QAction *ApercuRapport1 = nullptr;
    QAction *RapportTir1 = nullptr;
    QMenu *Aide1 = nullptr;
    QAction *GuideUtilisateur1 = nullptr;
    QAction *APropos1 = nullptr;
    QMenu *Edition1 = nullptr;
    QAction *Annuler1 = nullptr;
    QAction *Retablir1 = nullptr;
    QAction *TransfertKorvane1 = nullptr;
    QAction *Profildestrous1 = nullptr;
    QAction *Vuededessus1 = nullptr;
    QAction *Controledesbanquettes1 = nullptr;
    QAction *Cartedesbanquettes1 = nullptr;
    QAction *Plandechargement1 = nullptr;
    QAction *Conceptiondufront1 = nullptr;
    QMenu *ExportationFichierVantrel1 = nullptr;
    QAction *EnregistrersousformatVantrel1 = nullptr;
    QAction *ChargerFichierVantrel1 = nullptr;

    QScrollArea *Defilement = nullptr;
    QFrame *Panel2 = nullptr;
    QFrame *Panel1 = nullptr;
    QFrame *Panel3 = nullptr;
    PaintBoxRetenue *PaintBoxDonnees = nullptr;

    QLineEdit *EdtPlandeTir = nullptr;
    QLineEdit *EdtDate = nullptr;
    QLineEdit *EdtChantier = nullptr;
    QLineEdit *EdtEmplacement = nullptr;
    QLineEdit *EdtOrientation = nullptr;
    QLineEdit *EdtPalier = nullptr;
    QLineEdit *EdtBanquettePrevue = nullptr;
    QLineEdit *EdtHauteurMire = nullptr;
    QLabel *Label11 = nullptr;
    QPlainTextEdit *MemoProfil = nullptr;
    QPushButton *BtnAlignementPied = nullptr;
    QPushButton *BtnImprimeTouslesProfils = nullptr;

    QComboBox *CBoxFront = nullptr;
    QComboBox *CBoxProfil = nullptr;
    QLineEdit *EdtRecul = nullptr;
    QLineEdit *EdtInclinaison = nullptr;
    QLineEdit *Edtsurforation = nullptr;
    QLineEdit *EdtLongueurForation = nullptr;
    QPushButton *Btnimprimer = nullptr;
    QPushButton *BtnImprimeTableau = nullptr;
    QLineEdit *EdtHfront = nullptr;
    QLineEdit *EdtEspacement = nullptr;
    QLineEdit *EdtSection = nullptr;
    QLineEdit *EdtBanquette = nullptr;
    QLineEdit *EdtVolume = nullptr;
};

} // namespace talvex
