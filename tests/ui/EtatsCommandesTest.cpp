#include "FenetreEssai.h"

#include "ui/MessagesPrincipale.h"
#include "ui/TFtransfertKorvane.h"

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
    // MemoireLibre, ReleveEnregistre, SourceFichierReleve, SourceFichierVantrel,
    // DonneesTransferees, ReleveCharge, VueProfilActive, VueDessusActive.
    QString drapeaux() const
    {
        const TFPrincipale &w = *fenetre;
        QString s;
        for (bool b : {w.MemoireLibre, w.ReleveEnregistre, w.SourceFichierReleve,
                       w.SourceFichierVantrel, w.FtransfertKorvane->DonneesTransferees(),
                       w.ReleveCharge, w.VueProfilActive, w.VueDessusActive})
            s += b ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    }

    void recommence()
    {
        fenetre = std::make_unique<TFPrincipale>(f, &dialogs);
        fenetre->show();
        dialogs = ScriptedDialogs();
    }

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

    void enregistreSousLeMemeNom()
    {
        dialogs.reponses.push_back(true);
        fenetre->Enregistrer1->trigger();
    }
};

class EtatsCommandesTable;

struct Scenario {
    const char *nom;
    std::function<void(EtatsCommandesTable &)> actions;
    const char *drapeaux;
    QStringList vus; // the boxes of the last action only
};

class EtatsCommandesTable : public EtatsCommandes
{
public:
    void joue(const Scenario &s)
    {
        SCOPED_TRACE(s.nom);
        recommence();
        s.actions(*this);
        EXPECT_EQ(drapeaux(), QString::fromLatin1(s.drapeaux));
        EXPECT_EQ(dialogs.pris(), s.vus);
    }
    using EtatsCommandes::dialogs;
    using EtatsCommandes::enregistreSousLeMemeNom;
    using EtatsCommandes::fenetre;
    using EtatsCommandes::fichierVantrel;
    using EtatsCommandes::ouvreEssai;
};

TEST_F(EtatsCommandesTable, ChaqueCommandeDonneSesDrapeaux)
{
    using E = EtatsCommandesTable;
    const QString ouvrir = QStringLiteral("open");
    const auto message = [](const QString &m) { return QStringLiteral("message: ") + m; };
    const std::vector<Scenario> scenarios = {
        {"démarrage", [](E &) {}, "10000000", {}},
        {"Ouvrir relevé annulé",
         [](E &e) {
             e.dialogs.fichiers.push_back(QString());
             e.fenetre->Chargerrelev1->trigger();
             EXPECT_TRUE(e.fenetre->Releve && e.fenetre->ReleveBrut);
         },
         "10000000",
         {ouvrir}},
        {"Ouvrir relevé confirmé",
         [](E &e) {
             e.fenetre->BanquettePrevue = 2;
             e.ouvreEssai();
             EXPECT_EQ(e.fenetre->BanquettePrevue, 0);
             EXPECT_EQ(e.fenetre->EdtBanquettePrevue->text(), "0,00");
         },
         "00100110",
         {}},
        {"Ouvrir relevé refusé, non enregistré (M2)",
         [](E &e) {
             e.ouvreEssai();
             e.fenetre->Chargerrelev1->trigger();
         },
         "00100110",
         {message(M2)}},
        {"Ouvrir relevé refusé, enregistré (M1)",
         [](E &e) {
             e.ouvreEssai();
             e.enregistreSousLeMemeNom();
             e.dialogs.pris();
             e.fenetre->Chargerrelev1->trigger();
         },
         "01100110",
         {message(M1)}},
        {"Charger Fichier Vantrel confirmé",
         [](E &e) {
             e.dialogs.fichiers.push_back(e.fichierVantrel());
             e.fenetre->ChargerFichierVantrel1->trigger();
         },
         "00010000",
         {ouvrir}},
        {"Charger Fichier Vantrel puis Profil des trous",
         [](E &e) {
             e.dialogs.fichiers.push_back(e.fichierVantrel());
             e.fenetre->ChargerFichierVantrel1->trigger();
             e.dialogs.pris();
             e.fenetre->Profildestrous1->trigger();
             EXPECT_EQ(e.fenetre->Releve->ProfilTrous[1].NumeroTrou, 7);
         },
         "00010110",
         {}},
        {"Charger Fichier Vantrel refusé (M2)",
         [](E &e) {
             e.ouvreEssai();
             e.fenetre->ChargerFichierVantrel1->trigger();
         },
         "00100110",
         {message(M2)}},
        {"Transfert Korvane, fenêtre montrée",
         [](E &e) {
             e.fenetre->TransfertKorvane1->trigger();
             EXPECT_TRUE(e.fenetre->FtransfertKorvane->isVisible());
             EXPECT_TRUE(e.fenetre->Releve && e.fenetre->ReleveBrut);
         },
         "00000000",
         {}},
        {"Transfert Korvane refusé après réception (M3)",
         [](E &e) {
             e.fenetre->TransfertKorvane1->trigger();
             e.fenetre->FtransfertKorvane->setDonneesTransferees(true);
             e.fenetre->TransfertKorvane1->trigger();
         },
         "00001000",
         {message(M3)}},
        {"Ouvrir relevé avec la fenêtre de transfert ouverte (M2)",
         [](E &e) {
             e.fenetre->TransfertKorvane1->trigger();
             e.fenetre->Chargerrelev1->trigger();
         },
         "00000000",
         {message(M2)}},
        {"Profil des trous sans source (M4)",
         [](E &e) { e.fenetre->Profildestrous1->trigger(); },
         "10000000",
         {message(M4)}},
        {"Vue de dessus sans relevé (M4) change tout de même de vue",
         [](E &e) { e.fenetre->Vuededessus1->trigger(); },
         "10000001",
         {message(M4)}},
        {"Vue de dessus",
         [](E &e) {
             e.ouvreEssai();
             e.fenetre->Vuededessus1->trigger();
         },
         "00100101",
         {}},
        {"Profil des trous déjà chargé",
         [](E &e) {
             e.ouvreEssai();
             e.fenetre->Vuededessus1->trigger();
             e.fenetre->IndexProfilCourant = 2;
             e.fenetre->Profildestrous1->trigger();
             EXPECT_EQ(e.fenetre->IndexProfilCourant, 1);
         },
         "00100110",
         {}},
        {"Enregistrer",
         [](E &e) {
             e.ouvreEssai();
             e.enregistreSousLeMemeNom();
         },
         "01100110",
         {QStringLiteral("confirmation: ") + Q1}},
        {"Fermer laisse les vues",
         [](E &e) {
             e.ouvreEssai();
             e.fenetre->TransfertKorvane1->trigger();
             e.fenetre->FtransfertKorvane->setDonneesTransferees(true);
             e.dialogs.reponses.push_back(false);
             e.fenetre->Fermer1->trigger();
         },
         "10000010",
         {QStringLiteral("confirmation: ") + Q2}},
    };
    for (const Scenario &s : scenarios)
        joue(s);
}

TEST_F(EtatsCommandes, UnFichierIlliblePeutEtreRetenteOuFerme)
{
    const QString chemin = dossier.filePath(QStringLiteral("abime.rel"));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("01/02/2023\r\nC\r\nP\r\nE\r\nO\r\nFront :x;\r\n");
    fichier.close();
    ouvre(chemin);
    const QStringList vus = dialogs.pris();
    ASSERT_EQ(vus.size(), 2);
    EXPECT_TRUE(vus[1].startsWith(QStringLiteral("error: "))) << vus[1].toStdString();
    EXPECT_EQ(drapeaux(), "00100000");

    fenetre->Profildestrous1->trigger();
    EXPECT_TRUE(dialogs.pris().value(0).startsWith(QStringLiteral("error: ")));
    dialogs.reponses.push_back(false);
    fenetre->Fermer1->trigger();
    EXPECT_EQ(drapeaux(), "10000000");
}

TEST_F(EtatsCommandes, EnregistrerDemandeQ1SurUnFichierEtNonOuvreLeDialogue)
{
    const QString chemin = ouvreEssai();
    const QString autre = dossier.filePath(QStringLiteral("autre.rel"));
    dialogs.reponses.push_back(false);
    dialogs.fichiers.push_back(autre);
    fenetre->Enregistrer1->trigger();
    EXPECT_EQ(dialogs.pris(), QStringList({QStringLiteral("confirmation: ") + Q1, "save"}));
    EXPECT_TRUE(QFile::exists(autre));
    EXPECT_EQ(fenetre->Releve->NomReleve, autre);
    EXPECT_TRUE(fenetre->ReleveEnregistre);

    // Cancelling the dialog keeps the name and writes nothing.
    fenetre->ReleveEnregistre = false;
    dialogs.reponses.push_back(false);
    dialogs.fichiers.push_back(QString());
    fenetre->Enregistrer1->trigger();
    EXPECT_EQ(fenetre->Releve->NomReleve, autre);
    EXPECT_FALSE(fenetre->ReleveEnregistre);
}

TEST_F(EtatsCommandes, UnEnregistrementEnEchecEstSignaleEtLaisseLeReleveNonEnregistre)
{
    ouvreEssai();
    enregistreSousLeMemeNom();
    ASSERT_TRUE(fenetre->ReleveEnregistre);
    const QString nom = fenetre->Releve->NomReleve;
    const QString impossible = dossier.filePath(QStringLiteral("absent/x.rel"));
    dialogs.fichiers.push_back(impossible);
    fenetre->Enregistrersous1->trigger();
    const QStringList vus = dialogs.pris();
    ASSERT_EQ(vus.size(), 3);
    EXPECT_TRUE(vus[2].startsWith(QStringLiteral("error: "))) << vus[2].toStdString();
    EXPECT_FALSE(fenetre->ReleveEnregistre);
    EXPECT_EQ(fenetre->Releve->NomReleve, nom);

    // "Fermer" whose save fails keeps the survey.
    fenetre->Releve->NomReleve = impossible;
    dialogs.reponses.push_back(true);
    fenetre->Fermer1->trigger();
    EXPECT_TRUE(dialogs.pris().last().startsWith(QStringLiteral("error: ")));
    EXPECT_TRUE(fenetre->ReleveCharge);
    EXPECT_EQ(fenetre->Releve->ProfilTrous[1].NumeroTrou, 1);
}

TEST_F(EtatsCommandes, FermerSansNomPasseParLeDialogueEtFermeMemeAnnule)
{
    fenetre->TransfertKorvane1->trigger();
    dialogs.reponses.push_back(true);
    dialogs.fichiers.push_back(QString());
    fenetre->Fermer1->trigger();
    EXPECT_EQ(dialogs.pris(), QStringList({QStringLiteral("confirmation: ") + Q2, "save"}));
    EXPECT_TRUE(fenetre->MemoireLibre);
}

TEST_F(EtatsCommandes, FermerAvecNomEnregistreSansDialogue)
{
    const QString chemin = ouvreEssai();
    tape(fenetre->EdtChantier, QStringLiteral("Carrière du Sud"));
    dialogs.reponses.push_back(true);
    fenetre->Fermer1->trigger();
    EXPECT_EQ(dialogs.pris(), QStringList({QStringLiteral("confirmation: ") + Q2}));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichier.readAll().contains("Carri\xe8re du Sud"));
    EXPECT_TRUE(fenetre->MemoireLibre);
    EXPECT_EQ(fenetre->CBoxFront->count(), 0);
    EXPECT_TRUE(fenetre->EdtChantier->text().isEmpty());
}

TEST_F(EtatsCommandes, AvantLesObjetsDuReleveFermerEtEnregistrerNeFontRien)
{
    fenetre->Fermer1->trigger();
    fenetre->Enregistrer1->trigger();
    fenetre->Enregistrersous1->trigger();
    fenetre->EnregistrersousformatVantrel1->trigger();
    EXPECT_TRUE(dialogs.pris().isEmpty());
    EXPECT_FALSE(fenetre->Releve);
}

TEST_F(EtatsCommandes, QuitterApresEnregistrementFermeSansQuestion)
{
    ouvreEssai();
    enregistreSousLeMemeNom();
    dialogs.pris();
    fenetre->Quitter1->trigger();
    EXPECT_TRUE(dialogs.pris().isEmpty());
    EXPECT_FALSE(fenetre->isVisible());
}

TEST_F(EtatsCommandes, QuitterOuLaBarreDeTitreDemandentAvantDePerdreUneModification)
{
    for (bool parLaBarre : {false, true}) {
        SCOPED_TRACE(parLaBarre ? "barre de titre" : "Quitter");
        fenetre = std::make_unique<TFPrincipale>(f, &dialogs);
        fenetre->show();
        ouvreEssai();
        enregistreSousLeMemeNom();
        tape(fenetre->EdtRecul, QStringLiteral("4"));
        EXPECT_FALSE(fenetre->ReleveEnregistre);
        dialogs.pris();
        dialogs.reponses.push_back(false);
        if (parLaBarre)
            fenetre->close();
        else
            fenetre->Quitter1->trigger();
        EXPECT_EQ(dialogs.pris(), QStringList({QStringLiteral("confirmation: ") + Q2}));
        EXPECT_FALSE(fenetre->isVisible());
    }
}

TEST_F(EtatsCommandes, UnEnregistrementEnEchecEmpecheDeQuitter)
{
    ouvreEssai();
    fenetre->Releve->NomReleve = dossier.filePath(QStringLiteral("absent/x.rel"));
    dialogs.reponses.push_back(true);
    fenetre->close();
    EXPECT_TRUE(dialogs.pris().last().startsWith(QStringLiteral("error: ")));
    EXPECT_TRUE(fenetre->isVisible());
}

TEST_F(EtatsCommandes, LaLongueurForeeParDefautNeComptePasCommeModification)
{
    TReleve r = ReleveEssai({{1, 1}, {1, 2}});
    r.ProfilTrous[2].LongueurForee = 0;
    ouvre(ecrit(r));
    enregistreSousLeMemeNom();
    choisit(fenetre->CBoxProfil, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(courant().LongueurForee, 10);
    EXPECT_TRUE(fenetre->ReleveEnregistre);
    dialogs.pris();
    fenetre->Quitter1->trigger();
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

TEST_F(EtatsCommandes, LaLigneDeCommandeOuvreLeReleve)
{
    const QString chemin = ecrit(ReleveEssai({{3, 8}}));
    fenetre->OuvrirReleve(chemin);
    EXPECT_TRUE(fenetre->ReleveCharge);
    EXPECT_EQ(fenetre->EdtPlandeTir->text(), chemin);
    EXPECT_EQ(fenetre->CBoxFront->currentText(), "3");
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

} // namespace
} // namespace talvex
