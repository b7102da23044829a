#include "LigneInstrument.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace talvex;

namespace
{

// A receive that must fail at once: its error output, status 1 checked.
QString refus(const QString &port, const QString &sortie)
{
    QProcess cli;
    cli.start(QStringLiteral(TALVEX_CLI), {QStringLiteral("receive"), QStringLiteral("--port"),
                                           port, QStringLiteral("--out"), sortie});
    EXPECT_TRUE(cli.waitForFinished(5000));
    EXPECT_EQ(cli.exitCode(), 1);
    return QString::fromUtf8(cli.readAllStandardError());
}

// talvex-cli receive with the instrument's real 5 s silence, end to end.
class TalvexCliReceive : public testing::Test
{
protected:
    void lance(const QString &port)
    {
        // Bytes are gathered first: a read may end inside an accented letter.
        QObject::connect(&cli, &QProcess::readyReadStandardError,
                         [this] { octetsErreur += cli.readAllStandardError(); });
        cli.start(QStringLiteral(TALVEX_CLI), {QStringLiteral("receive"), QStringLiteral("--port"),
                                               port, QStringLiteral("--out"), sortie});
    }

    QString erreur() const { return QString::fromUtf8(octetsErreur); }

    bool attendsLigne(const QString &texte, int ms = 5000)
    {
        return QTest::qWaitFor([this, &texte] { return erreur().contains(texte); }, ms);
    }

    bool attendsFin()
    {
        return QTest::qWaitFor([this] { return cli.state() == QProcess::NotRunning; }, 8000);
    }

    QStringList lignesErreur() const { return erreur().split(u'\n', Qt::SkipEmptyParts); }

    LigneInstrument ligne;
    QTemporaryDir dossier;
    const QString sortie = dossier.filePath(QStringLiteral("recu.txt"));
    QProcess cli;
    QByteArray octetsErreur;
};

TEST_F(TalvexCliReceive, WritesTheSurveyUnchangedFiveSecondsAfterTheLastCharacter)
{
    QFile echantillon(QStringLiteral(TALVEX_SAMPLES "/sample.txt"));
    ASSERT_TRUE(echantillon.open(QIODevice::ReadOnly));
    const QByteArray texte = "\xe9" + echantillon.readAll();

    lance(ligne.port());
    ASSERT_TRUE(attendsLigne(QStringLiteral("Appuyer sur une touche"))) << erreur().toStdString();
    ligne.envoie(texte);
    QElapsedTimer depuisDernier;
    depuisDernier.start();
    ASSERT_TRUE(attendsLigne(QStringLiteral("Données transférées :"), 7000));
    EXPECT_GE(depuisDernier.elapsed(), 5000);
    EXPECT_LT(depuisDernier.elapsed(), 6000);
    ASSERT_TRUE(attendsFin());

    EXPECT_EQ(cli.exitCode(), 0) << erreur().toStdString();
    QFile recu(sortie);
    ASSERT_TRUE(recu.open(QIODevice::ReadOnly));
    EXPECT_EQ(recu.readAll(), texte);
    const QStringList lignes = lignesErreur();
    ASSERT_GE(lignes.size(), 4);
    EXPECT_EQ(lignes.mid(2, 2), (QStringList{QStringLiteral("Début du transfert"),
                                             QStringLiteral("Données transférées :")}));
}

TEST_F(TalvexCliReceive, NothingArrivingFailsWithoutWriting)
{
    lance(ligne.port());
    ASSERT_TRUE(attendsFin());
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_EQ(lignesErreur().last(),
              QStringLiteral("Données non transférées - erreur dans le choix du port com ou "
                             "transfert effectué trop tôt"));
    EXPECT_FALSE(QFile::exists(sortie));
}

TEST_F(TalvexCliReceive, OutputThatCannotBeWrittenIsRefusedBeforeConnecting)
{
    const struct {
        QString sortie;
        QString raison;
    } cas[] = {
        {dossier.filePath(QStringLiteral("absent/recu.txt")),
         QStringLiteral("fichier ou dossier inexistant")},
        {dossier.path(), QStringLiteral("c'est un dossier")},
    };
    for (const auto &c : cas) {
        // The port does not exist either: the output is what the refusal must name.
        EXPECT_EQ(refus(QStringLiteral("/dev/talvex-absent"), c.sortie),
                  QStringLiteral("talvex-cli : Impossible d'enregistrer le fichier « %1 » : %2\n")
                      .arg(c.sortie, c.raison));
    }
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("absent"))));
}

// The reasons are ours, in French: Qt would quote the system's English words.
TEST_F(TalvexCliReceive, PortThatDoesNotOpenFailsAtOnceWithTheReason)
{
    const struct {
        QString port;
        QString raison;
    } cas[] = {
        {QStringLiteral("/dev/talvex-absent"), QStringLiteral("fichier ou dossier inexistant")},
        {QStringLiteral("/dev/null"), QStringLiteral("ce périphérique n'est pas un port série")},
        {dossier.path(), QStringLiteral("c'est un dossier")},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(refus(c.port, sortie),
                  QStringLiteral("talvex-cli : Impossible d'ouvrir le port « %1 » : %2\n")
                      .arg(c.port, c.raison));
    }
    EXPECT_FALSE(QFile::exists(sortie));
}

// One `talvex-cli receive` fed by the instrument simulator, driven as the README shows.
class ReceptionSimulee
{
public:
    ReceptionSimulee(const QString &texte, const QStringList &options, const QString &sortie)
    {
        simulateur_.start(QStringLiteral(TALVEX_SIMULATEUR), QStringList{texte} + options);
        EXPECT_TRUE(QTest::qWaitFor([this] { return simulateur_.canReadLine(); }, 5000));
        const QString port = QString::fromUtf8(simulateur_.readLine()).trimmed();
        QObject::connect(&cli_, &QProcess::readyReadStandardError,
                         [this] { erreur_ += cli_.readAllStandardError(); });
        cli_.start(QStringLiteral(TALVEX_CLI), {QStringLiteral("receive"), QStringLiteral("--port"),
                                                port, QStringLiteral("--out"), sortie});
    }
    ~ReceptionSimulee()
    {
        simulateur_.kill();
        simulateur_.waitForFinished();
    }

    // Enter in the simulator once the receiver waits; with `raccroche`, the simulator
    // leaves after this one sending, which hangs up the line at once.
    void envoieQuandPret(bool raccroche)
    {
        if (envoye_ || !erreur().contains(QStringLiteral("Appuyer sur une touche")))
            return;
        simulateur_.write("\n");
        if (raccroche)
            simulateur_.closeWriteChannel();
        envoye_ = true;
    }
    bool fini() const { return cli_.state() == QProcess::NotRunning; }
    int statut() const { return cli_.exitCode(); }
    QString erreur() const { return QString::fromUtf8(erreur_); }

private:
    QProcess simulateur_;
    QProcess cli_;
    QByteArray erreur_;
    bool envoye_ = false;
};

QByteArray ecrit(const QString &nomFichier, const QByteArray &contenu)
{
    QFile fichier(nomFichier);
    EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(contenu);
    return contenu;
}

// How a transfer ends decides the status; what arrived is written every time. The cases
// run side by side, as each waits for the real silence or the line to drop.
TEST(TalvexCliReceiveFin, StatusAndOutputFollowTheEndOfTheText)
{
    QTemporaryDir dossier;
    const auto chemin = [&dossier](const char *nom) { return dossier.filePath(nom); };
    QFile echantillon(QStringLiteral(TALVEX_SAMPLES "/sample.txt"));
    ASSERT_TRUE(echantillon.open(QIODevice::ReadOnly));
    const QByteArray releve = ecrit(chemin("releve.txt"), echantillon.readAll() + "\r\n");
    const QByteArray coupe = ecrit(chemin("coupe.txt"), releve.left(700));
    const QString incomplet =
        QStringLiteral("Transfert incomplet : le texte reçu ne se termine pas par « : ».");

    const struct {
        QString texte;
        QStringList options;
        bool raccroche;
        int statut;
        QByteArray ecrit;
        QString fin; // in the last line of the error output
    } cas[] = {
        // Paused past the silence: kept, but said to be cut short.
        {chemin("releve.txt"),
         {QStringLiteral("--pause-at"), QStringLiteral("200"), QStringLiteral("--pause"),
          QStringLiteral("7000")},
         false,
         3,
         releve.left(200),
         incomplet},
        // Bluetooth switched off right after the end mark: the survey is whole.
        {chemin("releve.txt"), {}, true, 0, releve, QString::fromLatin1(releve.trimmed().right(6))},
        // Switched off mid-text: a failure, though what came is kept.
        {chemin("coupe.txt"),
         {},
         true,
         1,
         coupe,
         QStringLiteral("talvex-cli : Liaison série interrompue : l'appareil a coupé la "
                        "liaison ou n'est plus joignable")},
    };
    std::vector<std::unique_ptr<ReceptionSimulee>> receptions;
    for (const auto &c : cas)
        receptions.push_back(std::make_unique<ReceptionSimulee>(
            c.texte, c.options, chemin("recu") + QString::number(receptions.size())));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (size_t i = 0; i < receptions.size(); ++i)
                receptions[i]->envoieQuandPret(cas[i].raccroche);
            return std::all_of(receptions.begin(), receptions.end(),
                               [](const auto &r) { return r->fini(); });
        },
        15000));

    for (size_t i = 0; i < receptions.size(); ++i) {
        SCOPED_TRACE(receptions[i]->erreur().toStdString());
        EXPECT_EQ(receptions[i]->statut(), cas[i].statut);
        QFile recu(chemin("recu") + QString::number(i));
        ASSERT_TRUE(recu.open(QIODevice::ReadOnly));
        EXPECT_EQ(recu.readAll(), cas[i].ecrit);
        const QStringList lignes = receptions[i]->erreur().split(u'\n', Qt::SkipEmptyParts);
        ASSERT_FALSE(lignes.isEmpty());
        EXPECT_TRUE(lignes.last().contains(cas[i].fin));
    }
}

} // namespace
