#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"
#include "model/ReleveBrut.h"
#include "ui/Dialogs.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace talvex
{

struct DonneesProfil;
class Page;
class PaintBoxRetenue;
class TFControleBanquettes;
class TFtransfertKorvane;

// The main window: its controls, the survey it holds and the flags that decide which
// command may run. The controls and the state are public so that the print jobs and
// the tests reach them by the names users and documents know.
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

    // Shows a profile as if the user had chosen its front and hole in the selectors.
    void ChoisitProfil(int front, int trou);

    // The survey objects: created the first time the open dialog closes or the transfer
    // window opens, then only reset.
    std::unique_ptr<TReleve> Releve;
    std::unique_ptr<TReleveBrut> ReleveBrut;
    bool MemoireLibre = true;
    bool ReleveEnregistre = false;
    bool SourceFichierReleve = false;
    bool SourceFichierVantrel = false;
    bool ReleveCharge = false;
    bool VueProfilActive = false;
    bool VueDessusActive = false;
    int IndexProfilCourant = 0;
    double BanquettePrevue = 0;
    // The printer of every report: made at the first print command, then kept, so the
    // print dialog shows the choices of the last job.
    std::unique_ptr<QPrinter> Imprimante;
    // The open dialog's last confirmed file, read by the loaders.
    QString OpenDialogDonneesFileName;

    TFtransfertKorvane *FtransfertKorvane = nullptr;
    // Created the first time it is asked for, then shown again.
    TFControleBanquettes *FControleBanquettes = nullptr;

    QMenu *Fichier1 = nullptr;
    QAction *Chargerrelev1 = nullptr;
    QAction *Enregistrer1 = nullptr;
    QAction *Enregistrersous1 = nullptr;
    QAction *Fermer1 = nullptr;
    QAction *Quitter1 = nullptr;
    QAction *TransfertKorvane1 = nullptr;
    QAction *Profildestrous1 = nullptr;
    QAction *Vuededessus1 = nullptr;
    QAction *Controledesbanquettes1 = nullptr;
    QMenu *ExportationFichierVantrel1 = nullptr;
    QAction *EnregistrersousformatVantrel1 = nullptr;
    QAction *ChargerFichierVantrel1 = nullptr;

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

    const FormatSettings &format() const { return format_; }
    Dialogs &dialogs() { return *dialogs_; }

public slots:
    void Chargerrelev1Click();
    void Enregistrer1Click();
    void Enregistrersous1Click();
    void Fermer1Click();
    void Quitter1Click();
    void TransfertKorvane1Click();
    void Profildestrous1Click();
    void Vuededessus1Click();
    void Controledesbanquettes1Click();
    void ChargerFichierVantrel1Click();
    void EnregistrersousformatVantrel1Click();
    void BtnAlignementPiedClick();
    // The print commands; the print jobs are wired in here.
    void BtnimprimerClick();
    void BtnImprimeTableauClick();
    void BtnImprimeTouslesProfilsClick();

    void CBoxFrontChange();
    void CBoxProfilChange();
    void EdtReculKeyPress();
    void EdtInclinaisonKeyPress();
    void EdtHauteurMireKeyPress();
    void EdtLongueurForationKeyPress();
    void EdtsurforationKeyPress();
    void EdtEspacementKeyPress();
    void EdtBanquettePrevueKeyPress();
    void EdtDateKeyPress();
    void EdtChantierKeyPress();
    void EdtEmplacementKeyPress();
    void EdtOrientationKeyPress();
    void EdtPalierKeyPress();

signals:
    // The survey held changed: an edit, the toe alignment, a default drilled length, a
    // survey loaded or closed.
    void releveModifie();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Window layout (TFPrincipale.cpp).
    void creeMenu();
    void creePanneaux();
    void creeControlesGauche();
    void creeControlesHaut();
    void ordreTabulation();
    void relieEvenements();

    // Commands (CommandesPrincipales.cpp).
    bool execute(const std::function<void()> &commande);
    void creeObjetsReleve();
    bool refuseSiOccupe();
    void choisitReleve(const QString &nomFichier);
    void profilDesTrous();
    void chargeSource();
    void vueDeDessus();
    void enregistrer();
    void enregistrerSous();
    void sauvegarde(const QString &nomFichier);
    void fermer();
    void FermetureFichier();
    // Asks what "Quitter" asks; false when a failed save must keep the window open.
    bool peutQuitter();

    // Print jobs (CommandesImpression.cpp).
    // The printer, and the print dialog; false when the user cancelled it.
    bool choisitImprimante();
    // The table or the four-profile pages of the chosen front, read before the dialog; a
    // message instead when no profile carries it.
    void imprimeFront(const std::function<void(Page &, int)> &pages);

    // Selectors and fields (Selecteurs.cpp, ChampsEdition.cpp).
    void MiseajourdesCbox();
    bool NumFrontExiste(int numprofil) const;
    void MiseajourCboxnumProfil(int Numfront);
    void Miseajourdeseditbox();
    void InitialiseCbox();
    bool releveEnCours() const;
    TProfil &profilCourant();
    void modifie();
    void afficheProfilCourant();
    void pointsVueDetails();
    void montreDonnees(const DonneesProfil &donnees);
    void montreSectionVolume(const TProfil &profil);
    // Runs `changement` once the survey is loaded and `garde` holds; input is ignored
    // otherwise, so nothing is ever written into a cleared survey.
    void saisie(bool garde, const std::function<void()> &changement);
    // A header field stored as typed.
    void stockeTexte(QString TReleve::*champ, const QLineEdit *edit);

    FormatSettings format_;
    std::unique_ptr<Dialogs> dialogsPropres_;
    Dialogs *dialogs_;
    bool quitteSansQuestion_ = false;
};

} // namespace talvex
