#pragma once

#include "affichage/TableVues.h"
#include "format/FormatSettings.h"
#include "session/Dialogs.h"
#include "session/SessionReleve.h"
#include "ui/FichiersRecents.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;

namespace talvex
{

class ImpressionsPrincipale;
class PanneauPrincipal;
class TFConceptionFront;
class TFControleBanquettes;
class TFGuide;
class TFPlanChargement;
class TFSequenceTir;
class TFtransfertKorvane;
class TFVue3D;

// The main window: its menus forward what the user does to the survey session, its panel
// (PanneauPrincipal) shows what the session's presentation gives and commits what is typed,
// its caption and menus follow the document's state. Its controls are private; they carry
// their names as object names, which is how tests and other windows find them.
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

private:
    // The menus, all built here in their order on the bar (MenusPrincipale.cpp).
    void creeMenu();
    void creeMenuFichier();
    void creeMenuEdition();
    void creeMenuAide();
    void relieMenus();
    // What the menu command of `vue` does.
    std::function<void()> commandeVue(Vue vue);
    void montreRecents();
    void ouvreRecent(const QString &chemin);
    void APropos1Click();
    // The guide's window (CommandeGuide.cpp).
    void GuideUtilisateur1Click();

    // The panel and the print commands bound to the session (TFPrincipale.cpp).
    void relieSession();
    void relieImpressions();
    // The "Plan de chargement" window (CommandePlanChargement.cpp).
    void Plandechargement1Click();
    void Vue3D1Click();
    // The "Conception du front" window (CommandeConceptionFront.cpp).
    void Conceptiondufront1Click();
    // The "Séquence de tir" window (CommandeSequenceTir.cpp).
    void Sequencedetir1Click();
    void montrePile();
    // The caption: the survey's file name and the unsaved marker.
    void montreTitre();
    void montreCommandes();
    void placeDansEcran();
    // What was saved, exported or printed, and where, in the status bar.
    void annonce(const QString &texte);

    // Commands the window keeps: windows it shows, quitting.
    void TransfertKorvane1Click();
    void Controledesbanquettes1Click();
    void Quitter1Click();

    FormatSettings format_;
    std::unique_ptr<Dialogs> dialogsPropres_;
    Dialogs *dialogs_;
    std::unique_ptr<SessionReleve> session_;
    bool quitteSansQuestion_ = false;
    PanneauPrincipal *panneau_ = nullptr;
    std::unique_ptr<ImpressionsPrincipale> impressions_;
    FichiersRecents recents_;

    TFtransfertKorvane *FtransfertKorvane = nullptr;
    // Created the first time it is asked for, then shown again.
    QPointer<TFControleBanquettes> FControleBanquettes;
    QPointer<TFPlanChargement> FPlanChargement;
    QPointer<TFVue3D> FVue3D;
    QPointer<TFConceptionFront> FConceptionFront;
    QPointer<TFSequenceTir> FSequenceTir;
    QPointer<TFGuide> FGuide;

    QMenu *Fichier1 = nullptr;
    QAction *Chargerrelev1 = nullptr;
    QAction *Enregistrer1 = nullptr;
    QAction *Enregistrersous1 = nullptr;
    QAction *ImporterForages1 = nullptr;
    QAction *AssocierScan1 = nullptr;
    QAction *RetirerScan1 = nullptr;
    QAction *Georeference1 = nullptr;
    QAction *ExporterForation1 = nullptr;
    QAction *Fermer1 = nullptr;
    QAction *Quitter1 = nullptr;
    QMenu *Recents1 = nullptr;
    QAction *Imprimer1 = nullptr;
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
    // The commands showing each view, in the order of the view table.
    std::array<QAction *, 4> ActionsVues{};
    QAction *Controledesbanquettes1 = nullptr;
    QAction *Plandechargement1 = nullptr;
    QAction *Conceptiondufront1 = nullptr;
    QAction *Sequencedetir1 = nullptr;
    QMenu *ExportationFichierVantrel1 = nullptr;
    QAction *EnregistrersousformatVantrel1 = nullptr;
    QAction *ChargerFichierVantrel1 = nullptr;
};

} // namespace talvex
