/*
 * Runs serial transfers end to end over a pseudo-terminal: a real QtSerialLink opens one end and
 * LigneInstrument writes at the other, both served by the test's own event loop. A typical test
 * connects, starts the transfer, schedules bytes, waits for the procedure to come back to rest,
 * then checks the text kept, whether it is offered as transferred, the journal and the port.
 * Connecting must come before transferring, and each transfer needs a new connection because the
 * end of one closes the port.
 */
#include "transfer/ProcedureTransfert.h"
#include "LigneInstrument.h"
#include "transfer/QtSerialLink.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvex;
using namespace std::chrono_literals;

namespace
{

const QString PortPret = QStringLiteral("Port BlueTooth prêt : sélectionner la fonction download "
                                        "dans le Korvane et appuyer sur le bouton transfert");
const QString AppuyerTouche =
    QStringLiteral("Appuyer sur une touche dans le Korvane pour démarrer le transfert");
const QString RienRecu = QStringLiteral("Données non transférées - erreur dans le choix du port "
                                        "com ou transfert effectué trop tôt");
const QString Incomplet =
    QStringLiteral("Transfert incomplet : le texte reçu ne se termine pas par « : ».");

// Quiet time that ends a transfer. The send delays below are chosen around it: sends at 50 and 150
// ms leave a 100 ms gap and stay one transfer, while a gap of twice this value splits them.
constexpr auto Silence = 300ms;

class ProcedureTransfertTest : public testing::Test
{
protected:
    ProcedureTransfertTest()
    {
        QObject::connect(&procedure, &ProcedureTransfert::journal,
                         [this](const QString &ligne) { journal << ligne; });
        QObject::connect(&procedure, &ProcedureTransfert::erreur,
                         [this](const QString &message) { erreurs << message; });
    }

    // ASSERT_TRUE returns from this helper only: a failed connection skips the transfer, but the
    // calling test goes on.
    void demarre()
    {
        ASSERT_TRUE(procedure.connecte(ligne.port()));
        procedure.transfere();
    }

    // The wait processes events, so the timed sends and the reception run inside it. It succeeds
    // at once if the procedure is already at rest, hence the call after the transfer has started.
    bool attendsFin(int ms = 5000)
    {
        return QTest::qWaitFor([this] { return procedure.etat() == EtatTransfert::Repos; }, ms);
    }

    LigneInstrument ligne;
    QtSerialLink link;
    // Built from link, so it must stay declared after it; it is then also destroyed first.
    ProcedureTransfert procedure{link, Silence};
    QStringList journal;
    QStringList erreurs;
};

TEST_F(ProcedureTransfertTest, ReceivesEveryByteUnchangedAndClosesThePort)
{
    // The first 100 bytes hold a ":" (code 58) followed by more bytes, so this also shows that the
    // end mark alone does not stop a reception.
    const QByteArray texte = texteComplet();
    QSignalSpy compte(&procedure, &ProcedureTransfert::caracteresRecus);
    demarre();
    ligne.envoieDans(50ms, texte.left(100));
    ligne.envoieDans(150ms, texte.mid(100));

    ASSERT_TRUE(attendsFin());
    EXPECT_EQ(procedure.TexteTransfere(), texte);
    // char may be signed, and 233 would then read as -23. The text begins with the codes in order,
    // so index 233 holds 233.
    EXPECT_EQ(static_cast<unsigned char>(procedure.TexteTransfere().at(233)), 233);
    EXPECT_TRUE(procedure.DonneesTransferees());
    EXPECT_FALSE(link.isOpen());
    EXPECT_EQ(journal,
              (QStringList{PortPret, AppuyerTouche, QStringLiteral("Début du transfert"),
                           QStringLiteral("Données transférées :"), QString::fromLatin1(texte)}));
    // The last signal carries the running total, not the size of the last piece.
    EXPECT_EQ(compte.last().at(0).value<qsizetype>(), texte.size());
    EXPECT_TRUE(erreurs.isEmpty());
}

TEST_F(ProcedureTransfertTest, NothingSentEndsWithTheFailureText)
{
    demarre();
    ASSERT_TRUE(attendsFin());
    EXPECT_TRUE(procedure.TexteTransfere().isEmpty());
    EXPECT_FALSE(procedure.DonneesTransferees());
    EXPECT_FALSE(link.isOpen());
    // The start-of-transfer line is absent: it is logged only once something arrives.
    EXPECT_EQ(journal, (QStringList{PortPret, AppuyerTouche, RienRecu}));
}

TEST_F(ProcedureTransfertTest, InputReceivedBeforeTransfertIsDropped)
{
    ASSERT_TRUE(procedure.connecte(ligne.port()));
    ligne.envoie("bruit de la ligne");
    // Lets the noise reach the open port before the transfer starts; bytes arriving later would
    // count as text.
    QTest::qWait(100);
    procedure.transfere();
    ligne.envoieDans(50ms, "A12:");
    ASSERT_TRUE(attendsFin());
    EXPECT_EQ(procedure.TexteTransfere(), QByteArray("A12:"));
}

TEST_F(ProcedureTransfertTest, PauseLongerThanTheSilenceEndsWithTheTextSoFar)
{
    demarre();
    ligne.envoieDans(50ms, "A15");
    // Sent at 650 ms, when the silence has already ended the transfer at about 350 ms.
    ligne.envoieDans(50ms + 2 * Silence, "B12:");
    ASSERT_TRUE(attendsFin());
    EXPECT_EQ(procedure.TexteTransfere(), QByteArray("A15"));
    EXPECT_TRUE(procedure.DonneesTransferees());
    // Waits past the late send, to check that it adds nothing to the finished text.
    QTest::qWait(2 * Silence.count());
    EXPECT_EQ(procedure.TexteTransfere(), QByteArray("A15"));
}

TEST_F(ProcedureTransfertTest, SecondTransferNeedsConnecterAndReplacesTheText)
{
    demarre();
    ligne.envoieDans(50ms, "premier");
    ASSERT_TRUE(attendsFin());

    procedure.transfere(); // refused: the port is closed
    EXPECT_EQ(procedure.etat(), EtatTransfert::Repos);

    ASSERT_TRUE(procedure.connecte(ligne.port()));
    // Connecting withdraws the offer of the old text but keeps the text itself until new data
    // replaces it.
    EXPECT_FALSE(procedure.DonneesTransferees());
    EXPECT_EQ(procedure.TexteTransfere(), QByteArray("premier"));

    procedure.transfere();
    ligne.envoieDans(50ms, "second");
    ASSERT_TRUE(attendsFin());
    EXPECT_EQ(procedure.TexteTransfere(), QByteArray("second"));
    EXPECT_TRUE(procedure.DonneesTransferees());
}

TEST_F(ProcedureTransfertTest, PortThatDoesNotOpenChangesNothing)
{
    // Set by hand so that a failed connection clearing it, as a successful one does, would show.
    procedure.setDonneesTransferees(true);
    EXPECT_FALSE(procedure.connecte(QStringLiteral("/dev/talvex-absent")));
    EXPECT_EQ(procedure.etat(), EtatTransfert::Repos);
    EXPECT_TRUE(procedure.DonneesTransferees());
    EXPECT_TRUE(journal.isEmpty());
    ASSERT_EQ(erreurs.size(), 1);
    EXPECT_TRUE(erreurs[0].startsWith(
        QStringLiteral("Impossible d'ouvrir le port « /dev/talvex-absent » : ")))
        << erreurs[0].toStdString();
}

TEST_F(ProcedureTransfertTest, LinkDroppingMidTransferClosesThePortAndOffersNothing)
{
    demarre();
    ligne.envoieDans(50ms, "A15B");
    // Falls 100 ms after the bytes, before the silence could end the transfer normally.
    QTimer::singleShot(150ms, [this] { ligne.raccroche(); });
    ASSERT_TRUE(attendsFin());
    EXPECT_FALSE(link.isOpen());
    EXPECT_FALSE(procedure.DonneesTransferees());
    EXPECT_EQ(procedure.TexteTransfere(), QByteArray("A15B")); // for whoever keeps it
    ASSERT_EQ(erreurs.size(), 1);
    EXPECT_EQ(erreurs[0].toStdString(),
              "Liaison série interrompue : l'appareil a coupé la liaison ou n'est plus joignable");

    LigneInstrument autre; // the next "Connecter" works
    EXPECT_TRUE(procedure.connecte(autre.port()));
}

TEST_F(ProcedureTransfertTest, EndingATransferEarlyKeepsWhatArrived)
{
    demarre();
    ligne.envoie("A15B");
    // Without this wait the disconnection could come before the bytes are read.
    ASSERT_TRUE(QTest::qWaitFor([this] { return procedure.TexteTransfere().size() == 4; }));
    procedure.deconnecte();
    EXPECT_EQ(procedure.etat(), EtatTransfert::Repos);
    EXPECT_EQ(procedure.TexteTransfere(), QByteArray("A15B"));
    EXPECT_TRUE(procedure.DonneesTransferees());
    EXPECT_EQ(journal.mid(journal.size() - 2), (QStringList{QStringLiteral("A15B"), Incomplet}));
}

// The end mark ":" may be followed by line ends and blanks; anything else after it, or no
// mark at all, and the text is kept but said to be cut short.
TEST_F(ProcedureTransfertTest, TextWithoutTheEndMarkIsKeptButSaidIncomplete)
{
    const struct {
        QByteArray texte;
        bool complet;
    } cas[] = {
        {"A12:", true},  {"A12:\r\n \t\r\n", true}, {"A12", false},
        {":A12", false}, {"A1:2\r\n", false},
    };
    for (const auto &c : cas) {
        // Each round looks only at its own last line, which is the incomplete notice or the text
        // itself.
        journal.clear();
        demarre();
        ligne.envoieDans(20ms, c.texte);
        ASSERT_TRUE(attendsFin());
        EXPECT_EQ(procedure.TexteTransfere(), c.texte);
        EXPECT_TRUE(procedure.DonneesTransferees());
        EXPECT_EQ(procedure.TexteComplet(), c.complet) << c.texte.toStdString();
        EXPECT_EQ(journal.last() == Incomplet, !c.complet) << c.texte.toStdString();
    }
}

// The instrument switches its Bluetooth off soon after the end mark.
TEST_F(ProcedureTransfertTest, LinkDroppingAfterACompleteTextEndsTheTransferAsTheSilence)
{
    demarre();
    ligne.envoie("A15B12:\r\n");
    ASSERT_TRUE(QTest::qWaitFor([this] { return procedure.TexteTransfere().size() == 9; }));
    // All nine bytes are in and the silence is still running, so the drop itself ends the
    // transfer; the end mark makes it a normal end instead of an error.
    ligne.raccroche();
    ASSERT_TRUE(attendsFin());
    EXPECT_TRUE(erreurs.isEmpty()) << erreurs.join(u'\n').toStdString();
    EXPECT_TRUE(procedure.DonneesTransferees());
    EXPECT_EQ(procedure.TexteTransfere(), QByteArray("A15B12:\r\n"));
    EXPECT_EQ(journal.mid(journal.size() - 2), (QStringList{QStringLiteral("Données transférées :"),
                                                            QStringLiteral("A15B12:\r\n")}));
    EXPECT_FALSE(link.isOpen());
}

} // namespace
