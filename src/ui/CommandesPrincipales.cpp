/*
 * Carries out the main window's file and view commands: opening, transferring, showing, saving,
 * closing and quitting. Opening a file or a transfer first marks the memory as taken (MemoireLibre
 * false) and notes the source; chargeSource() later reads it into Releve and sets ReleveCharge,
 * which the views require. FermetureFichier() resets these flags and frees the memory for another
 * survey. Commands run inside execute(), so a failure anywhere below abandons the remaining steps,
 * and the order of those steps decides what state is left.
 */
#include "ui/TFPrincipale.h"

#include "files/ChargementReleve.h"
#include "files/SauvegardeReleve.h"
#include "files/SauvegardeReleveVantrel.h"
#include "format/NombreTexte.h"
#include "ui/ExecuteCommande.h"
#include "ui/MessagesPrincipale.h"
#include "ui/PaintBoxRetenue.h"
#include "ui/TFtransfertKorvane.h"
#include "views/VueDessus.h"
#include "views/VueProfil.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace talvex
{

using namespace MessagesPrincipale;

bool TFPrincipale::execute(const std::function<void()> &commande)
{
    return ExecuteCommande(*dialogs_, commande);
}

void TFPrincipale::creeObjetsReleve()
{
    // Existing objects are kept with their contents, so calling this again never discards a
    // survey.
    if (!ReleveBrut)
        ReleveBrut = std::make_unique<TReleveBrut>();
    if (!Releve)
        Releve = std::make_unique<TReleve>();
}

bool TFPrincipale::refuseSiOccupe()
{
    // MemoireLibre, not a null Releve, tells whether a survey is held: closing empties the object
    // but keeps it. The message depends on whether the held survey has been saved.
    if (MemoireLibre)
        return false;
    dialogs_->message(ReleveEnregistre ? M1 : M2);
    return true;
}

void TFPrincipale::Chargerrelev1Click()
{
    execute([this] {
        if (refuseSiOccupe())
            return;
        const std::optional<QString> nom = dialogs_->openFile();
        creeObjetsReleve();
        if (nom)
            choisitReleve(*nom);
    });
}

void TFPrincipale::OuvrirReleve(const QString &nomFichier)
{
    execute([this, &nomFichier] {
        if (refuseSiOccupe())
            return;
        creeObjetsReleve();
        // Made absolute at once, so the stored name does not depend on the working directory at
        // the time of reading.
        choisitReleve(QFileInfo(nomFichier).absoluteFilePath());
    });
}

void TFPrincipale::choisitReleve(const QString &nomFichier)
{
    OpenDialogDonneesFileName = nomFichier;
    // Must be cleared before profilDesTrous(), or chargeSource() would return at once and keep the
    // previous contents. The views stay off until the reading succeeds, which keeps the profile
    // fields from acting meanwhile.
    ReleveCharge = false;
    SourceFichierReleve = true;
    VueProfilActive = false;
    VueDessusActive = false;
    MemoireLibre = false;
    BanquettePrevue = 0;
    EdtBanquettePrevue->setText(FloatToStrF(BanquettePrevue, 3, 2, format_));
    profilDesTrous();
}

void TFPrincipale::Profildestrous1Click()
{
    execute([this] { profilDesTrous(); });
}

void TFPrincipale::profilDesTrous()
{
    // Does nothing if the survey is already loaded, so the menu command then simply returns to the
    // first hole.
    chargeSource();
    if (!ReleveCharge) {
        dialogs_->message(M4);
        return;
    }
    MiseajourdesCbox();
    Miseajourdeseditbox();
    VueProfilActive = true;
    VueDessusActive = false;
    Label11->setText(QStringLiteral("Détail Profil"));
    IndexProfilCourant = 1;
    afficheProfilCourant();
    emit releveModifie();
}

// The first source in the order transfer, survey file, exchange file; each stops
// where its reading fails, leaving the survey not loaded.
void TFPrincipale::chargeSource()
{
    if (ReleveCharge || !Releve)
        return;
    if (FtransfertKorvane->DonneesTransferees()) {
        ChargeContenuReleve(FtransfertKorvane->TexteTransfere(), QString(),
                            FormatReleve::Instrument, *Releve, format_, EdtHauteurMire->text(),
                            ReleveBrut.get());
    } else if (SourceFichierReleve || SourceFichierVantrel) {
        // The survey-file flag decides the format, and wins if both flags are set. Warnings are
        // shown but do not prevent the survey from counting as loaded.
        const ResultatChargement r = ChargeReleve(
            OpenDialogDonneesFileName,
            SourceFichierReleve ? FormatReleve::Releve : FormatReleve::Echange, *Releve, format_);
        for (const QString &avertissement : r.avertissements)
            dialogs_->message(avertissement);
    } else {
        return;
    }
    ReleveCharge = true;
}

void TFPrincipale::Vuededessus1Click()
{
    execute([this] { vueDeDessus(); });
}

void TFPrincipale::vueDeDessus()
{
    VueProfilActive = false;
    VueDessusActive = true;
    if (!ReleveCharge) {
        dialogs_->message(M4);
        return;
    }
    Label11->setText(QStringLiteral("Détail relevé"));
    DessineVuededessus(*PaintBoxDonnees, *Releve, StrToInt(CBoxFront->currentText()));
    const QStringList lignes =
        AfficheDonneesVuedeDessus(*Releve, StrToInt(CBoxFront->currentText()), format_);
    MemoProfil->setPlainText(lignes.join(QLatin1Char('\n')));
}

void TFPrincipale::TransfertKorvane1Click()
{
    execute([this] {
        creeObjetsReleve();
        // Three cases: free memory is reserved for the transfer; memory already holding
        // transferred data is refused with a message; memory taken but without such data just
        // brings the transfer window back.
        if (MemoireLibre)
            MemoireLibre = false;
        else if (FtransfertKorvane->DonneesTransferees()) {
            dialogs_->message(M3);
            return;
        }
        FtransfertKorvane->show();
        FtransfertKorvane->raise();
        FtransfertKorvane->activateWindow();
    });
}

void TFPrincipale::Enregistrer1Click()
{
    execute([this] { enregistrer(); });
}

void TFPrincipale::Enregistrersous1Click()
{
    execute([this] { enregistrerSous(); });
}

void TFPrincipale::enregistrer()
{
    if (!Releve)
        return;
    // A survey without a name goes straight to the file dialog, without the question; answering no
    // to it also leads there.
    if (!Releve->NomReleve.isEmpty() && dialogs_->confirmation(Q1))
        sauvegarde(Releve->NomReleve);
    else
        enregistrerSous();
}

void TFPrincipale::enregistrerSous()
{
    if (!Releve)
        return;
    if (const std::optional<QString> nom = dialogs_->saveFile())
        sauvegarde(*nom);
}

// The survey takes the new name only once it is written there; a failed write leaves
// it marked not saved, whatever it was before.
void TFPrincipale::sauvegarde(const QString &nomFichier)
{
    try {
        SauvegardeReleve(*Releve, nomFichier, format_);
    } catch (...) {
        ReleveEnregistre = false;
        throw;
    }
    Releve->NomReleve = nomFichier;
    ReleveEnregistre = true;
}

void TFPrincipale::Fermer1Click()
{
    execute([this] { fermer(); });
}

// A failed save stops here, before anything is cleared.
void TFPrincipale::fermer()
{
    if (!Releve)
        return;
    // Declining the question closes without saving. A survey that has a name is written there
    // directly, without the question enregistrer() would ask.
    if (!ReleveEnregistre && dialogs_->confirmation(Q2)) {
        if (Releve->NomReleve.isEmpty())
            enregistrer();
        else
            sauvegarde(Releve->NomReleve);
    }
    FermetureFichier();
}

void TFPrincipale::FermetureFichier()
{
    MemoireLibre = true;
    ReleveEnregistre = false;
    FtransfertKorvane->setDonneesTransferees(false);
    SourceFichierReleve = false;
    SourceFichierVantrel = false;
    ReleveCharge = false;
    InitialiseCanvas(*PaintBoxDonnees);
    InitialiseCbox();
    // Emptied, not destroyed: the pointer stays valid for the next load. It must not be null here,
    // which fermer() has checked.
    Releve->initialise();
    emit releveModifie();
}

void TFPrincipale::Quitter1Click()
{
    if (!peutQuitter())
        return;
    // Set before close(), because Qt delivers the close event within that call.
    quitteSansQuestion_ = true;
    close();
}

bool TFPrincipale::peutQuitter()
{
    if (!Releve || ReleveEnregistre)
        return true;
    // With unsaved changes, the answer is whatever execute() reports for the closing, so quitting
    // depends on how that command ended.
    return execute([this] { fermer(); });
}

void TFPrincipale::ChargerFichierVantrel1Click()
{
    execute([this] {
        if (refuseSiOccupe())
            return;
        const std::optional<QString> nom = dialogs_->openFile();
        creeObjetsReleve();
        if (!nom)
            return;
        OpenDialogDonneesFileName = *nom;
        ReleveCharge = false;
        // Only the source is noted here; the file is read when the profile view is next asked for.
        // The other flag is cleared because chargeSource() would otherwise read this file in the
        // survey format.
        SourceFichierVantrel = true;
        SourceFichierReleve = false;
        VueProfilActive = false;
        VueDessusActive = false;
        MemoireLibre = false;
    });
}

void TFPrincipale::EnregistrersousformatVantrel1Click()
{
    execute([this] {
        if (!Releve)
            return;
        if (const std::optional<QString> nom = dialogs_->saveFile()) {
            // ReleveEnregistre is left as it was: writing the exchange format does not count as
            // saving the survey.
            SauvegardeReleveVantrel(*Releve, *nom, format_);
            Releve->NomReleve = *nom;
        }
    });
}

} // namespace talvex
