/*
 * Drives the main window through its menu actions and compares seven document and view flags, the
 * dialog boxes shown and the bytes on disk. Answers are queued in dialogs before the action that
 * will ask for them: file names in fichiers, yes or no in reponses, three-way answers in
 * questions. The boxes shown pile up until dialogs.pris() takes them, so a test drains the log
 * before the action it wants to judge. A table of scenarios covers the flags command by command;
 * the separate tests follow failed saves, unreadable files, closing and quitting.
 */
#include "FenetreEssai.h"

#include "session/MessagesPrincipale.h"
#include "ui/TFtransfertKorvane.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace talvex
{
namespace
{

using namespace MessagesPrincipale;

class EtatsCommandes : public FenetreEssai
{
protected:
    // MemoireLibre, ReleveEnregistre, SourceFichierReleve, DonneesTransferees, ReleveCharge,
    // VueProfilActive, VueDessusActive.
    QString drapeaux() const
    {
        // Four of the flags the text is built from belong to the document and two to the
        // presentation, with ReleveCharge in between read from the document too. A survey just
        // opened in the profile view gives "0110110"; one edit clears the second digit and gives
        // "0010110".
        const DocumentTir &w = session().document();
        const PresentationReleve &v = session().presentation();
        QString s;
        for (bool b :
             {w.MemoireLibre(), w.ReleveEnregistre(), w.SourceFichierReleve(),
              w.DonneesTransferees(), w.ReleveCharge(), v.VueProfilActive(), v.VueDessusActive()})
            s += b ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }

    // Gives a scenario a window with no survey in it. The script is assigned in place rather than
    // recreated, so the pointer the window was given stays valid, and doing it last also drops any
    // answer or box left by the previous window. The temporary folder is not touched.
    void recommence()
    {
        fenetre = std::make_unique<TFPrincipale>(f, &dialogs);
        fenetre->show();
        dialogs = ScriptedDialogs();
    }

    // Writes a small import file and returns its path. Five heading lines and nine filler lines
    // make fourteen lines before the three rows of numbers. The local QFile closes when the
    // function returns, so the content is on disk before the import reads it.
    QString fichierVantrel()
    {
        const QString chemin = dossier.filePath(QStringLiteral("import.txt"));
        QFile fichier(chemin);
        EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(
            "Chantier : Nord\r\nDate : 25122010\r\nProfil : 7\r\nx\r\nInclinaison : 10\r\n");
        for (int i = 0; i < 9; ++i)
            fichier.write("-\r\n");
        fichier.write("2 2,5 1,0\r\n3 5,0 1,5\r\n4 9,0 1,0\r\n");
        return chemin;
    }

    // Answers yes to Q1, so the survey is written over its own file with no save dialog. The
    // confirmation stays in the log: a caller that checks later boxes must drain it or count it.
    void enregistreSousLeMemeNom()
    {
        dialogs.reponses.push_back(true);
        action("Enregistrer1")->trigger();
    }

    // A survey opened from a folder that is then removed: writing it back fails.
    void ouvreDansUnDossierDisparu()
    {
        QDir(dossier.path()).mkdir(QStringLiteral("disparu"));
        ouvre(ecrit(ReleveEssai({{1, 1}}), QStringLiteral("disparu/essai.rel")));
        QDir(dossier.filePath(QStringLiteral("disparu"))).removeRecursively();
        // The edit is what makes closing ask Q2; a survey still as it was read would close without
        // trying to write, and the failure would never be reached.
        tape(edit("EdtChantier"), QStringLiteral("Ailleurs"));
        dialogs.pris();
    }
};

// Scenario needs the name for its function's parameter, while the fixture's joue() takes a
// Scenario; a reference to an incomplete type is enough here.
class EtatsCommandesTable;

// One row of the table: the name labels failures, the actions run on a new window, then drapeaux
// is compared digit by digit with what EtatsCommandes::drapeaux() returns.
struct Scenario {
    const char *nom;
    std::function<void(EtatsCommandesTable &)> actions;
    const char *drapeaux;
    QStringList vus; // the boxes of the last action only
};

// The scenarios reach the fixture through a plain reference to this class. C++ refuses protected
// members through such a reference from the derived class that TEST_F generates, hence the using
// lines that make them public.
class EtatsCommandesTable : public EtatsCommandes
{
public:
    // Runs one scenario from a new window to its checks. An ASSERT that fails inside the actions
    // leaves just that function, so the flags and boxes are still compared afterwards.
    void joue(const Scenario &s)
    {
        SCOPED_TRACE(s.nom);
        recommence();
        s.actions(*this);
        EXPECT_EQ(drapeaux(), QString::fromLatin1(s.drapeaux));
        EXPECT_EQ(dialogs.pris(), s.vus);
    }
    using EtatsCommandes::action;
    using EtatsCommandes::choisit;
    using EtatsCommandes::combo;
    using EtatsCommandes::dialogs;
    using EtatsCommandes::edit;
    using EtatsCommandes::enregistreSousLeMemeNom;
    using EtatsCommandes::fenetre;
    using EtatsCommandes::fichierVantrel;
    using EtatsCommandes::ouvreEssai;
    using EtatsCommandes::session;
    using EtatsCommandes::tape;
    using EtatsCommandes::transfert;
};

TEST_F(EtatsCommandesTable, ChaqueCommandeDonneSesDrapeaux)
{
    using E = EtatsCommandesTable;
    const QString ouvrir = QStringLiteral("open");
    const auto message = [](const QString &m) { return QStringLiteral("message: ") + m; };
    const std::vector<Scenario> scenarios = {
        {"démarrage", [](E &) {}, "1000000", {}},
        {"Ouvrir relevé annulé",
         [](E &e) {
             // An empty file name stands for a cancelled dialog.
             e.dialogs.fichiers.push_back(QString());
             e.action("Chargerrelev1")->trigger();
             // Both pointers are set although the flags say memory is free, so test MemoireLibre
             // or ReleveCharge, not the pointers, to know whether a survey is held.
             EXPECT_TRUE(e.session().document().Releve() && e.session().document().ReleveBrut());
         },
         "1000000",
         {ouvrir}},
        {"Ouvrir relevé confirmé",
         [](E &e) {
             e.ouvreEssai();
             E::tape(e.edit("EdtBanquettePrevue"), QStringLiteral("2"));
             // Changing the planned burden makes closing ask; "Non" discards the survey's changes,
             // yet the value 2 is expected again at the next opening.
             e.dialogs.questions.push_back(Reponse::Non);
             e.action("Fermer1")->trigger();
             e.dialogs.pris();
             e.ouvreEssai();
             // A survey without its parameters file opens with the parameters last used.
             EXPECT_EQ(e.session().document().BanquettePrevue(), 2);
             EXPECT_EQ(e.edit("EdtBanquettePrevue")->text(), "2,00");
         },
         "0110110",
         {}},
        {"Ouvrir relevé refusé, non enregistré (M2)",
         [](E &e) {
             e.ouvreEssai();
             // The edit alone decides which refusal is shown: unsaved gives M2, while the next two
             // scenarios, as read and saved, give M1.
             E::tape(e.edit("EdtPalier"), QStringLiteral("P9"));
             e.action("Chargerrelev1")->trigger();
         },
         "0010110",
         {message(M2)}},
        {"Ouvrir relevé refusé, tel que lu (M1)",
         [](E &e) {
             e.ouvreEssai();
             e.action("Chargerrelev1")->trigger();
         },
         "0110110",
         {message(M1)}},
        {"Ouvrir relevé refusé, enregistré (M1)",
         [](E &e) {
             e.ouvreEssai();
             e.enregistreSousLeMemeNom();
             e.dialogs.pris();
             e.action("Chargerrelev1")->trigger();
         },
         "0110110",
         {message(M1)}},
        {"Charger Fichier Vantrel confirmé",
         [](E &e) {
             e.dialogs.fichiers.push_back(e.fichierVantrel());
             // After the import all seven flags are 0: memory is no longer free, but no survey is
             // loaded until the profile view is asked for, as the next scenario does.
             e.action("ChargerFichierVantrel1")->trigger();
         },
         "0000000",
         {ouvrir}},
        {"Charger Fichier Vantrel puis Profil des trous",
         [](E &e) {
             e.dialogs.fichiers.push_back(e.fichierVantrel());
             e.action("ChargerFichierVantrel1")->trigger();
             e.dialogs.pris();
             e.action("Profildestrous1")->trigger();
             // The 7 comes from the "Profil : 7" line of the file, and the hole lands at index 1.
             EXPECT_EQ(e.session().document().Releve()->ProfilTrous[1].NumeroTrou, 7);
         },
         "0000110",
         {}},
        {"Charger Fichier Vantrel refusé (M1)",
         [](E &e) {
             e.ouvreEssai();
             e.action("ChargerFichierVantrel1")->trigger();
         },
         "0110110",
         {message(M1)}},
        {"Transfert Korvane, fenêtre montrée",
         [](E &e) {
             // Showing the transfer window is enough to take memory: the first flag falls to 0
             // before any data arrives, which is why opening a survey is refused with M2 further
             // down.
             e.action("TransfertKorvane1")->trigger();
             EXPECT_TRUE(e.transfert()->isVisible());
             EXPECT_TRUE(e.session().document().Releve() && e.session().document().ReleveBrut());
         },
         "0000000",
         {}},
        {"Transfert Korvane refusé après réception (M3)",
         [](E &e) {
             e.action("TransfertKorvane1")->trigger();
             // The bytes are handed straight to the document, with no instrument connected. This
             // raises DonneesTransferees, and the second request is then refused.
             e.session().document().recoitTransfert(QByteArrayLiteral("M150"));
             e.action("TransfertKorvane1")->trigger();
         },
         "0001000",
         {message(M3)}},
        {"Texte reçu puis nouvelle connexion : plus rien à charger (M4)",
         [](E &e) {
             e.action("TransfertKorvane1")->trigger();
             e.session().document().recoitTransfert(QByteArrayLiteral("M150"));
             // Forgetting the text lowers DonneesTransferees again, so the profile view finds
             // nothing to load and answers M4.
             e.session().document().oublieTransfert();
             e.action("Profildestrous1")->trigger();
         },
         "0000000",
         {message(M4)}},
        {"Ouvrir relevé avec la fenêtre de transfert ouverte (M2)",
         [](E &e) {
             e.action("TransfertKorvane1")->trigger();
             e.action("Chargerrelev1")->trigger();
         },
         "0000000",
         {message(M2)}},
        {"Profil des trous sans source (M4)",
         [](E &e) { e.action("Profildestrous1")->trigger(); },
         "1000000",
         {message(M4)}},
        {"Vue de dessus sans relevé (M4) change tout de même de vue",
         [](E &e) { e.action("Vuededessus1")->trigger(); },
         "1000001",
         {message(M4)}},
        {"Vue de dessus",
         [](E &e) {
             e.ouvreEssai();
             e.action("Vuededessus1")->trigger();
         },
         "0110101",
         {}},
        {"Profil des trous déjà chargé",
         [](E &e) {
             e.ouvreEssai();
             e.action("Vuededessus1")->trigger();
             e.action("Profildestrous1")->trigger();
             E::choisit(e.combo("CBoxProfil"), QStringLiteral("2"));
             ASSERT_EQ(e.session().presentation().IndexProfilCourant(), 2);
             // The profile chosen stays.
             e.action("Profildestrous1")->trigger();
             EXPECT_EQ(e.session().presentation().IndexProfilCourant(), 2);
         },
         "0110110",
         {}},
        {"Enregistrer",
         [](E &e) {
             e.ouvreEssai();
             e.enregistreSousLeMemeNom();
         },
         "0110110",
         {QStringLiteral("confirmation: ") + Q1}},
        {"Fermer laisse les vues",
         [](E &e) {
             e.ouvreEssai();
             E::tape(e.edit("EdtPalier"), QStringLiteral("P9"));
             e.action("TransfertKorvane1")->trigger();
             // Closing must clear both the edited survey and the received text. The result
             // "1000010" differs from the "1000000" of a start by the profile view, which stays
             // active.
             e.session().document().recoitTransfert(QByteArrayLiteral("M150"));
             e.dialogs.questions.push_back(Reponse::Non);
             e.action("Fermer1")->trigger();
         },
         "1000010",
         {QStringLiteral("question: ") + Q2}},
    };
    for (const Scenario &s : scenarios)
        joue(s);
}

// A file that cannot be read leaves nothing held: nothing is written over it, nothing asks
// to be saved.
TEST_F(EtatsCommandes, UnFichierIllisibleNeLaisseRienAEnregistrer)
{
    // The inner block closes the good file before its first half is reused as the truncated case.
    QByteArray complet;
    {
        QFile bon(ecrit(ReleveEssai({{1, 1}, {1, 2}}), QStringLiteral("bon.rel")));
        ASSERT_TRUE(bon.open(QIODevice::ReadOnly));
        complet = bon.readAll();
    }
    // The binary case needs its explicit length of 12: its first byte is zero, and without a
    // length the array would be empty, the same as the last case.
    const std::pair<const char *, QByteArray> cas[] = {
        {"coupé au milieu", complet.left(complet.size() / 2)},
        {"binaire", QByteArray("\x00\x01\xff\xfe\x89PNG\r\n\x1a\n\x00", 12)},
        {"vide", QByteArray()},
    };
    for (const auto &[nom, contenu] : cas) {
        SCOPED_TRACE(nom);
        const QString chemin = dossier.filePath(QStringLiteral("abime.rel"));
        QFile fichier(chemin);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fichier.write(contenu);
        // Closing flushes the content, so the window reads all of it.
        fichier.close();
        ouvre(chemin);
        const QStringList vus = dialogs.pris();
        // The open dialog, then the error; the size is asserted before vus[1] is read.
        ASSERT_EQ(vus.size(), 2);
        EXPECT_TRUE(vus[1].startsWith(QStringLiteral("error: "))) << vus[1].toStdString();
        EXPECT_EQ(drapeaux(), "1000000");
        EXPECT_TRUE(edit("EdtPlandeTir")->text().isEmpty());

        action("Enregistrer1")->trigger();
        action("Enregistrersous1")->trigger();
        action("Fermer1")->trigger();
        // Three commands, two messages: closing with nothing held stays silent.
        EXPECT_EQ(dialogs.pris(), QStringList({QStringLiteral("message: ") + AucunReleve,
                                               QStringLiteral("message: ") + AucunReleve}));
        ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
        EXPECT_EQ(fichier.readAll(), contenu);
        fichier.close();
    }
}

TEST_F(EtatsCommandes, EnregistrerDemandeQ1SurUnFichierEtNonOuvreLeDialogue)
{
    const QString chemin = ouvreEssai();
    const QString autre = dossier.filePath(QStringLiteral("autre.rel"));
    // Refusing Q1 means "not over this file": the save dialog follows and takes the queued name,
    // which becomes the survey's name.
    dialogs.reponses.push_back(false);
    dialogs.fichiers.push_back(autre);
    action("Enregistrer1")->trigger();
    EXPECT_EQ(dialogs.pris(), QStringList({QStringLiteral("confirmation: ") + Q1, "save"}));
    EXPECT_TRUE(QFile::exists(autre));
    EXPECT_EQ(session().document().Releve()->NomReleve, autre);
    EXPECT_TRUE(session().document().ReleveEnregistre());

    // Cancelling the dialog keeps the name and writes nothing.
    tape(edit("EdtPalier"), QStringLiteral("P9"));
    dialogs.reponses.push_back(false);
    dialogs.fichiers.push_back(QString());
    action("Enregistrer1")->trigger();
    EXPECT_EQ(session().document().Releve()->NomReleve, autre);
    EXPECT_FALSE(session().document().ReleveEnregistre());
}

TEST_F(EtatsCommandes, UnEnregistrementEnEchecEstSignaleEtLaisseLeReleveNonEnregistre)
{
    ouvreEssai();
    enregistreSousLeMemeNom();
    ASSERT_TRUE(session().document().ReleveEnregistre());
    const QString nom = session().document().Releve()->NomReleve;
    // The folder "absent" is never created, so the write must fail.
    const QString impossible = dossier.filePath(QStringLiteral("absent/x.rel"));
    dialogs.fichiers.push_back(impossible);
    action("Enregistrersous1")->trigger();
    const QStringList vus = dialogs.pris();
    // Q1 from the first save, which was not drained, then the save dialog, then the error.
    ASSERT_EQ(vus.size(), 3);
    EXPECT_TRUE(vus[2].startsWith(QStringLiteral("error: "))) << vus[2].toStdString();
    // The failed save clears a flag that was true although nothing was edited, and the survey
    // keeps its former name.
    EXPECT_FALSE(session().document().ReleveEnregistre());
    EXPECT_EQ(session().document().Releve()->NomReleve, nom);
}

TEST_F(EtatsCommandes, FermerDontLEnregistrementEchoueGardeLeReleve)
{
    ouvreDansUnDossierDisparu();
    // "Oui" saves before closing; as the write fails, the close is abandoned and the edit
    // survives.
    dialogs.questions.push_back(Reponse::Oui);
    action("Fermer1")->trigger();
    EXPECT_TRUE(dialogs.pris().last().startsWith(QStringLiteral("error: ")));
    EXPECT_TRUE(session().document().ReleveCharge());
    EXPECT_EQ(session().document().Releve()->Chantier, "Ailleurs");
}

// "Annuler" on the question keeps everything; "Non" closes without writing; a survey as
// it was read asks nothing.
TEST_F(EtatsCommandes, FermerDemandeSeulementCeQuiSeraitPerduEtSAnnule)
{
    const QString chemin = ouvreEssai({{1, 1}});
    action("Fermer1")->trigger();
    EXPECT_TRUE(dialogs.pris().isEmpty());
    EXPECT_TRUE(session().document().MemoireLibre());

    ouvre(chemin);
    tape(edit("EdtPalier"), QStringLiteral("P9"));
    dialogs.pris();
    dialogs.questions.push_back(Reponse::Annuler);
    action("Fermer1")->trigger();
    EXPECT_TRUE(session().document().ReleveCharge());
    EXPECT_EQ(edit("EdtPalier")->text(), "P9");

    dialogs.questions.push_back(Reponse::Non);
    action("Fermer1")->trigger();
    // The log was not drained between the two closings, so Q2 appears twice, once for each answer.
    EXPECT_EQ(dialogs.pris(),
              QStringList({QStringLiteral("question: ") + Q2, QStringLiteral("question: ") + Q2}));
    EXPECT_TRUE(session().document().MemoireLibre());
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_FALSE(fichier.readAll().contains("P9"));
}

TEST_F(EtatsCommandes, FermerAvecNomEnregistreSansDialogue)
{
    const QString chemin = ouvreEssai();
    tape(edit("EdtChantier"), QStringLiteral("Carrière du Sud"));
    dialogs.questions.push_back(Reponse::Oui);
    action("Fermer1")->trigger();
    // Saving on close goes straight to the known name: neither Q1 nor a save dialog is shown,
    // unlike with Enregistrer.
    EXPECT_EQ(dialogs.pris(), QStringList({QStringLiteral("question: ") + Q2}));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    // The file holds the accented letter as the single Latin-1 byte E8; UTF-8 would write two
    // bytes and fail here.
    EXPECT_TRUE(fichier.readAll().contains("Carri\xe8re du Sud"));
    EXPECT_TRUE(session().document().MemoireLibre());
    EXPECT_EQ(combo("CBoxFront")->count(), 0);
    EXPECT_TRUE(edit("EdtChantier")->text().isEmpty());
}

TEST_F(EtatsCommandes, SansReleveLesEnregistrementsLeDisentEtFermerNeDemandeRien)
{
    // The same silence and messages are expected on a window that never held a survey and on one
    // whose survey was closed.
    for (bool apresFermer : {false, true}) {
        if (apresFermer) {
            ouvreEssai();
            action("Fermer1")->trigger();
        }
        action("Fermer1")->trigger();
        action("Enregistrer1")->trigger();
        action("Enregistrersous1")->trigger();
        action("EnregistrersousformatVantrel1")->trigger();
        const QString aucun = QStringLiteral("message: ") + AucunReleve;
        // Four commands, three messages: the extra Fermer adds none.
        EXPECT_EQ(dialogs.pris(), QStringList({aucun, aucun, aucun}));
    }
}

TEST_F(EtatsCommandes, QuitterApresEnregistrementFermeSansQuestion)
{
    ouvreEssai();
    enregistreSousLeMemeNom();
    dialogs.pris();
    action("Quitter1")->trigger();
    EXPECT_TRUE(dialogs.pris().isEmpty());
    EXPECT_FALSE(fenetre->isVisible());
}

TEST_F(EtatsCommandes, QuitterOuLaBarreDeTitreDemandentAvantDePerdreUneModification)
{
    for (bool parLaBarre : {false, true}) {
        SCOPED_TRACE(parLaBarre ? "barre de titre" : "Quitter");
        // Each round ends with the window closed by "Non", so the next needs a new one.
        fenetre = std::make_unique<TFPrincipale>(f, &dialogs);
        fenetre->show();
        ouvreEssai();
        enregistreSousLeMemeNom();
        tape(edit("EdtRecul"), QStringLiteral("4"));
        EXPECT_FALSE(session().document().ReleveEnregistre());
        // Drops the confirmation left by the save, so each pass below sees its own question alone.
        dialogs.pris();
        // "Annuler" (Escape) keeps the program as it was; "Non" quits without saving.
        for (Reponse reponse : {Reponse::Annuler, Reponse::Non}) {
            dialogs.questions.push_back(reponse);
            if (parLaBarre)
                fenetre->close();
            else
                action("Quitter1")->trigger();
            EXPECT_EQ(dialogs.pris(), QStringList({QStringLiteral("question: ") + Q2}));
            // "Annuler" has to be tried first, since the window must still be open for "Non".
            EXPECT_EQ(fenetre->isVisible(), reponse == Reponse::Annuler);
        }
    }
}

TEST_F(EtatsCommandes, UnEnregistrementEnEchecEmpecheDeQuitter)
{
    ouvreDansUnDossierDisparu();
    dialogs.questions.push_back(Reponse::Oui);
    fenetre->close();
    EXPECT_TRUE(dialogs.pris().last().startsWith(QStringLiteral("error: ")));
    EXPECT_TRUE(fenetre->isVisible());
}

TEST_F(EtatsCommandes, LaLongueurForeeParDefautNeComptePasCommeModification)
{
    TReleve r = ReleveEssai({{1, 1}, {1, 2}});
    r.ProfilTrous[2].LongueurForee = 0;
    ouvre(ecrit(r));
    // Saving first sets the flag, so a write of the default length into the hole would show as a
    // lost flag and a question on quitting.
    enregistreSousLeMemeNom();
    choisit(combo("CBoxProfil"), QStringLiteral("2"));
    EXPECT_EQ(edit("EdtLongueurForation")->text(), QStringLiteral("10,0"));
    EXPECT_EQ(courant().LongueurForee, 0); // shown, never written
    EXPECT_TRUE(session().document().ReleveEnregistre());
    dialogs.pris();
    action("Quitter1")->trigger();
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

TEST_F(EtatsCommandes, LaLigneDeCommandeOuvreLeReleve)
{
    const QString chemin = ecrit(ReleveEssai({{3, 8}}));
    fenetre->OuvrirReleve(chemin);
    EXPECT_TRUE(session().document().ReleveCharge());
    EXPECT_EQ(edit("EdtPlandeTir")->text(), chemin);
    // The list shows the front's number, 3, not its position.
    EXPECT_EQ(combo("CBoxFront")->currentText(), "3");
    // The path is given directly, so no open dialog is logged.
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

} // namespace
} // namespace talvex
