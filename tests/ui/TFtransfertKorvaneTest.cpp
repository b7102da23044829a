#include "ui/TFtransfertKorvane.h"
#include "../transfer/LigneInstrument.h"
#include "ui/VoyantConnexion.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvex;
using namespace std::chrono_literals;

namespace
{

class FenetreTransfertTest : public testing::Test
{
protected:
    FenetreTransfertTest()
    {
        fenetre.setAvertissement([this](const QString &message) { erreurs << message; });
        fenetre.show();
        fenetre.ComComboBox1->setCurrentText(ligne.port());
    }

    void clique(QPushButton *bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }

    bool attendsRepos(int ms = 5000)
    {
        return QTest::qWaitFor([this] { return fenetre.btnConnecter->isEnabled(); }, ms);
    }

    void expectRepos()
    {
        EXPECT_TRUE(fenetre.btnConnecter->isEnabled());
        EXPECT_FALSE(fenetre.BtnTransfert->isEnabled());
        EXPECT_FALSE(fenetre.ComLed1->allume());
    }

    LigneInstrument ligne;
    TFtransfertKorvane fenetre{300ms};
    QStringList erreurs;
};

TEST_F(FenetreTransfertTest, ShowsTheDesignedWindowIdle)
{
    EXPECT_EQ(fenetre.windowTitle(), QStringLiteral("Transfert des données du Korvane"));
    EXPECT_EQ(fenetre.Panel1->height(), 49);
    EXPECT_EQ(fenetre.ComComboBox1->geometry(), QRect(9, 20, 73, 21));
    EXPECT_EQ(fenetre.btnConnecter->geometry(), QRect(88, 18, 81, 25));
    EXPECT_EQ(fenetre.ComLed1->geometry(), QRect(185, 18, 25, 25));
    EXPECT_EQ(fenetre.BtnTransfert->geometry(), QRect(232, 18, 75, 25));
    EXPECT_EQ(fenetre.btnfermer->geometry(), QRect(313, 18, 75, 25));
    EXPECT_TRUE(fenetre.MemoTransfert->isReadOnly());
    EXPECT_TRUE(fenetre.ComComboBox1->isEditable());
    expectRepos();
}

TEST_F(FenetreTransfertTest, ConnecterThenTransfertReceivesTheSurvey)
{
    QSignalSpy donnees(&fenetre, &TFtransfertKorvane::donneesChangees);
    clique(fenetre.btnConnecter);
    EXPECT_FALSE(fenetre.btnConnecter->isEnabled());
    EXPECT_TRUE(fenetre.BtnTransfert->isEnabled());
    EXPECT_TRUE(fenetre.ComLed1->allume());

    clique(fenetre.BtnTransfert);
    EXPECT_FALSE(fenetre.btnConnecter->isEnabled());
    EXPECT_FALSE(fenetre.BtnTransfert->isEnabled());
    ligne.envoie("A15B12");
    ASSERT_TRUE(QTest::qWaitFor([this] {
        return fenetre.LblCaracteres->text() == QStringLiteral("Caractères reçus : 6");
    }));
    EXPECT_FALSE(fenetre.btnConnecter->isEnabled());

    ASSERT_TRUE(attendsRepos());
    expectRepos();
    EXPECT_EQ(fenetre.TexteTransfere(), QByteArray("A15B12"));
    EXPECT_TRUE(fenetre.DonneesTransferees());
    EXPECT_EQ(donnees.size(), 2); // cleared by "Connecter", set by the transfer
    const QStringList memo = fenetre.MemoTransfert->toPlainText().split(u'\n');
    EXPECT_EQ(memo.mid(1),
              (QStringList{QStringLiteral("Appuyer sur une touche dans le Korvane "
                                          "pour démarrer le transfert"),
                           QStringLiteral("Début du transfert"),
                           QStringLiteral("Données transférées :"), QStringLiteral("A15B12"),
                           QStringLiteral("Transfert incomplet : le texte reçu ne se termine "
                                          "pas par « : ».")}));
    EXPECT_TRUE(memo[0].startsWith(QStringLiteral("Port BlueTooth prêt : ")));
    EXPECT_TRUE(erreurs.isEmpty());
}

TEST_F(FenetreTransfertTest, ConnecterAfterATransferClearsTheFlagButKeepsTheText)
{
    clique(fenetre.btnConnecter);
    clique(fenetre.BtnTransfert);
    ligne.envoie("A15");
    ASSERT_TRUE(attendsRepos());
    ASSERT_TRUE(fenetre.DonneesTransferees());

    clique(fenetre.btnConnecter);
    EXPECT_FALSE(fenetre.DonneesTransferees());
    EXPECT_EQ(fenetre.TexteTransfere(), QByteArray("A15"));
}

TEST_F(FenetreTransfertTest, FermerDuringATransferKeepsWhatArrivedAndHides)
{
    clique(fenetre.btnConnecter);
    clique(fenetre.BtnTransfert);
    ligne.envoie("A15B");
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenetre.TexteTransfere().size() == 4; }));
    clique(fenetre.btnfermer);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_TRUE(fenetre.MemoTransfert->toPlainText().isEmpty());
    EXPECT_TRUE(fenetre.DonneesTransferees());
    EXPECT_EQ(fenetre.TexteTransfere(), QByteArray("A15B"));
    expectRepos();
}

TEST_F(FenetreTransfertTest, TitleBarOnlyHidesTheWindow)
{
    clique(fenetre.btnConnecter);
    fenetre.close();
    EXPECT_FALSE(fenetre.isVisible());
    fenetre.show();
    EXPECT_TRUE(fenetre.ComLed1->allume());
    EXPECT_TRUE(fenetre.BtnTransfert->isEnabled());
    EXPECT_FALSE(fenetre.MemoTransfert->toPlainText().isEmpty());
    EXPECT_EQ(fenetre.ComComboBox1->currentText(), ligne.port());
}

TEST_F(FenetreTransfertTest, PortThatDoesNotOpenShowsTheReasonAndStaysIdle)
{
    fenetre.ComComboBox1->setCurrentText(QStringLiteral("/dev/talvex-absent"));
    clique(fenetre.btnConnecter);
    ASSERT_EQ(erreurs.size(), 1);
    EXPECT_TRUE(erreurs[0].contains(QStringLiteral("/dev/talvex-absent")));
    EXPECT_TRUE(fenetre.MemoTransfert->toPlainText().isEmpty());
    expectRepos();
}

TEST_F(FenetreTransfertTest, LinkDroppingReturnsToIdleSoConnecterWorksAgain)
{
    clique(fenetre.btnConnecter);
    clique(fenetre.BtnTransfert);
    ligne.envoie("A15");
    ligne.raccroche();
    ASSERT_TRUE(attendsRepos());
    expectRepos();
    EXPECT_EQ(erreurs.size(), 1);
    EXPECT_FALSE(fenetre.DonneesTransferees());
}

} // namespace
