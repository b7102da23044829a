#include "LigneInstrument.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace talvex;

namespace
{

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
    const QByteArray texte = echantillon.readAll() + "\xe9";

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

TEST_F(TalvexCliReceive, PortThatDoesNotOpenFailsAtOnce)
{
    lance(QStringLiteral("/dev/talvex-absent"));
    ASSERT_TRUE(attendsFin());
    EXPECT_EQ(cli.exitCode(), 1);
    EXPECT_TRUE(erreur().startsWith(
        QStringLiteral("talvex-cli : Impossible d'ouvrir le port « /dev/talvex-absent » : ")))
        << erreur().toStdString();
    EXPECT_FALSE(QFile::exists(sortie));
}

} // namespace
