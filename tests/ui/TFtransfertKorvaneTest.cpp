/*
 * Runs the transfer window against a simulated instrument line, from idle to connected to
 * receiving and back. "Connecter" opens the port and enables "Transfert", which starts the
 * reception; a silence of the length given to the constructor ends it. The tests send bytes
 * through ligne and wait in the Qt event loop, since reception and the silence timer advance only
 * there. The text received and the flag saying that it is usable are separate, and several tests
 * check one against the other.
 */
#include "ui/TFtransfertKorvane.h"
#include "../transfer/LigneInstrument.h"
#include "ui/VoyantConnexion.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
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
        // Warnings are collected as text, so that a test can count them and read the reason.
        fenetre.setAvertissement([this](const QString &message) { erreurs << message; });
        fenetre.show();
        fenetre.ComComboBox1->setCurrentText(ligne.port());
    }

    void clique(QPushButton *bouton) { QTest::mouseClick(bouton, Qt::LeftButton); }

    // Idle is recognised by "Connecter" being enabled again. Call it after connecting: a window
    // already idle satisfies it at once.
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

    // Declared before the window so that it is destroyed after it: the port's other end outlives
    // the window using it.
    LigneInstrument ligne;
    TFtransfertKorvane fenetre{FormatSettings::francais(), 300ms};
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
    // The spy is set up before the first click because "Connecter" already emits the signal once.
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
    // All six characters are in, but the transfer is still open until the silence has run out.
    EXPECT_FALSE(fenetre.btnConnecter->isEnabled());

    ASSERT_TRUE(attendsRepos());
    expectRepos();
    EXPECT_EQ(fenetre.TexteTransfere(), QByteArray("A15B12"));
    // The text lacks its closing ":" and the memo says so, yet it is kept, flagged as transferred
    // and raises no warning.
    EXPECT_TRUE(fenetre.DonneesTransferees());
    EXPECT_EQ(donnees.size(), 2); // cleared by "Connecter", set by the transfer
    const QStringList memo = fenetre.MemoTransfert->toPlainText().split(u'\n');
    // The first line is left out of the comparison because it ends with text that varies; its
    // fixed beginning is checked below.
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

// Timed from the first character: 100 characters, then 200 a second later, make about
// 200 characters a second over about one second. The silence is longer than the gap here.
TEST_F(FenetreTransfertTest, CountTimeAndRateStartAfreshForEachTransfer)
{
    // With the fixture's 300 ms the transfer would end during the one-second gap, before the
    // second block.
    TFtransfertKorvane lente{FormatSettings::francais(), 3000ms};
    lente.show();
    lente.ComComboBox1->setCurrentText(ligne.port());
    const auto attendsCompte = [&lente](int nombre) {
        return QTest::qWaitFor(
            [&lente, nombre] {
                return lente.LblCaracteres->text() ==
                       QStringLiteral("Caractères reçus : %1").arg(nombre);
            },
            5000);
    };
    ASSERT_TRUE(attendsCompte(0));
    EXPECT_TRUE(lente.LblDebit->text().isEmpty());

    clique(lente.btnConnecter);
    clique(lente.BtnTransfert);
    ligne.envoie(QByteArray(100, 'A'));
    ASSERT_TRUE(attendsCompte(100));
    // The first block starts the clock, so no time has passed and no rate can be shown yet.
    EXPECT_EQ(lente.LblDebit->text(), QStringLiteral("0,0 s"));
    ligne.envoieDans(1000ms, QByteArray(200, 'B'));
    ASSERT_TRUE(attendsCompte(300));

    const QRegularExpression forme(QStringLiteral("^(\\d+,\\d) s · (\\d+) car\\./s$"));
    const QRegularExpressionMatch lu = forme.match(lente.LblDebit->text());
    ASSERT_TRUE(lu.hasMatch()) << lente.LblDebit->text().toStdString();
    const double secondes = lu.captured(1).replace(u',', u'.').toDouble();
    const double debit = lu.captured(2).toDouble();
    EXPECT_GE(secondes, 0.9);
    EXPECT_LE(secondes, 2.5);
    // The rate leaves out the block that started the clock: 300 - 100 = 200 characters. Both
    // figures are rounded for display, hence the margin: 1,0 s at 192 car./s gives 192.
    EXPECT_NEAR(debit * secondes, 200.0, 20.0);

    clique(lente.btnfermer);
    lente.show(); // "Transfert Korvane" again
    EXPECT_EQ(lente.LblCaracteres->text(), QStringLiteral("Caractères reçus : 0"));
    EXPECT_TRUE(lente.LblDebit->text().isEmpty());
    // Showing the window again resets the counters but not the 300 characters received.
    EXPECT_EQ(lente.TexteTransfere().size(), 300);
}

TEST_F(FenetreTransfertTest, ConnecterAfterATransferClearsTheFlagButKeepsTheText)
{
    clique(fenetre.btnConnecter);
    clique(fenetre.BtnTransfert);
    ligne.envoie("A15");
    ASSERT_TRUE(attendsRepos());
    ASSERT_TRUE(fenetre.DonneesTransferees());

    clique(fenetre.btnConnecter);
    // Readers must go by the flag, not by the text being present: the earlier text stays after a
    // new connection.
    EXPECT_FALSE(fenetre.DonneesTransferees());
    EXPECT_EQ(fenetre.TexteTransfere(), QByteArray("A15"));
}

TEST_F(FenetreTransfertTest, FermerDuringATransferKeepsWhatArrivedAndHides)
{
    clique(fenetre.btnConnecter);
    clique(fenetre.BtnTransfert);
    ligne.envoie("A15B");
    // The text grows as bytes arrive, so it can be read before the transfer ends.
    ASSERT_TRUE(QTest::qWaitFor([this] { return fenetre.TexteTransfere().size() == 4; }));
    clique(fenetre.btnfermer);
    EXPECT_FALSE(fenetre.isVisible());
    EXPECT_TRUE(fenetre.MemoTransfert->toPlainText().isEmpty());
    // Closing with "Fermer" counts a partial transfer as done, unlike a dropped link, and also
    // empties the memo.
    EXPECT_TRUE(fenetre.DonneesTransferees());
    EXPECT_EQ(fenetre.TexteTransfere(), QByteArray("A15B"));
    expectRepos();
}

TEST_F(FenetreTransfertTest, TitleBarOnlyHidesTheWindow)
{
    clique(fenetre.btnConnecter);
    // Closing by the title bar keeps the connection and the memo; only "Fermer" returns the window
    // to idle.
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
    // Asserted, because the next line reads the first warning.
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
    // Had the silence ended the transfer, the flag would be set; a dropped link gives one warning
    // and leaves it clear, whatever had arrived.
    EXPECT_FALSE(fenetre.DonneesTransferees());
}

} // namespace
