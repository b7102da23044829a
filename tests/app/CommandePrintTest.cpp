#include "LancementCli.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

namespace
{

const QString deuxFronts = QStringLiteral(TALVEX_TEST_DATA "/deux-fronts.rel");

QStringList imprime(const QStringList &options)
{
    return QStringList{QStringLiteral("print"), deuxFronts, QStringLiteral("--locale"),
                       QStringLiteral("fr_FR")} +
           options;
}

} // namespace

TEST(TalvexCli, PrintOperationsAuxPointsParPouce)
{
    // 300 dpi: the frame's corner at 1 cm is pixel 118, the width 0.025 cm rounds to 3.
    const Sortie s =
        lancer(imprime({QStringLiteral("--page"), QStringLiteral("tableau"),
                        QStringLiteral("--front"), QStringLiteral("2"), QStringLiteral("--ops"),
                        QStringLiteral("--dpi"), QStringLiteral("300")}));
    ASSERT_EQ(s.code, 0) << s.erreur.toStdString();
    const QStringList lignes = QString::fromUtf8(s.standard).split(QLatin1Char('\n'));
    EXPECT_EQ(lignes.mid(0, 2), QStringList({"PenColor 000000", "PenWidth 3"}));
    EXPECT_TRUE(lignes.contains(QStringLiteral("MoveTo 118 118")));
    EXPECT_TRUE(lignes.contains(QStringLiteral("TextOut 177 142 \"Front : 2\"")));
    EXPECT_FALSE(lignes.contains(QStringLiteral("NewPage")));
}

TEST(TalvexCli, PrintPdfEtRefus)
{
    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("profils.pdf"));
    const Sortie s = lancer(imprime(
        {QStringLiteral("--page"), QStringLiteral("profils"), QStringLiteral("--pdf"), pdf}));
    ASSERT_EQ(s.code, 0) << s.erreur.toStdString();
    EXPECT_TRUE(octets(pdf).startsWith("%PDF"));

    const Sortie absent =
        lancer(imprime({QStringLiteral("--page"), QStringLiteral("tableau"),
                        QStringLiteral("--front"), QStringLiteral("7"), QStringLiteral("--ops")}));
    EXPECT_EQ(absent.code, 1);
    EXPECT_EQ(QString::fromUtf8(absent.erreur),
              QStringLiteral("talvex-cli : Aucun profil du relevé ne porte le numéro de front 7 : "
                             "rien n'est imprimé.\n"));
    EXPECT_EQ(lancer(imprime({QStringLiteral("--page"), QStringLiteral("profil"),
                              QStringLiteral("--ops")}))
                  .code,
              1); // --profil N is required
}

// Killed anywhere from its start to its end, the companion leaves a whole PDF: the old one
// unless the new one was already in place. The temporary files the kills leave go with the
// next print to the same file. The largest survey makes a job long enough to be cut.
TEST(TalvexCli, PrintPdfTueGardeLAncien)
{
    QTemporaryDir dossier;
    const QString releve = dossier.filePath(QStringLiteral("largest.rel"));
    ASSERT_EQ(lancer({QStringLiteral("convert"), QStringLiteral(TALVEX_SAMPLES "/largest.txt"),
                      releve, QStringLiteral("--from"), QStringLiteral("instrument")})
                  .code,
              0);
    const QString pdf = dossier.filePath(QStringLiteral("profils.pdf"));
    const QStringList arguments = {QStringLiteral("print"),  releve,
                                   QStringLiteral("--page"), QStringLiteral("profils"),
                                   QStringLiteral("--pdf"),  pdf};
    QElapsedTimer chrono;
    chrono.start();
    ASSERT_EQ(lancer(arguments).code, 0);
    const qint64 duree = chrono.elapsed();
    const QByteArray ancien = octets(pdf);
    for (int k = 1; k <= 6; ++k) {
        QProcess cli;
        cli.start(QStringLiteral(TALVEX_CLI), arguments);
        ASSERT_TRUE(cli.waitForStarted());
        QThread::msleep(static_cast<unsigned long>(duree * k / 7));
        cli.kill();
        cli.waitForFinished();
        // Killed once the new file was in place, the print is whole: same size, the date
        // of creation aside.
        const QByteArray apres = octets(pdf);
        EXPECT_TRUE(apres == ancien ||
                    (apres.size() == ancien.size() && apres.trimmed().endsWith("%%EOF")))
            << "tué après " << duree * k / 7 << " ms";
    }
    ASSERT_EQ(lancer(arguments).code, 0);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({QStringLiteral("largest.rel"), QStringLiteral("profils.pdf")}));
}

// A front no profile belongs to is refused before anything is written.
TEST(TalvexCli, FrontAbsentRienNEstEcrit)
{
    QTemporaryDir dossier;
    const QString sortie = dossier.filePath(QStringLiteral("ancien"));
    {
        QFile f(sortie);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ancien");
    }
    const QString racine = QStringLiteral("talvex-cli : Aucun profil du relevé ne porte le numéro "
                                          "de front 99 : rien n'est %1.\n");
    const Sortie dessin = lancer({QStringLiteral("render"), deuxFronts, QStringLiteral("--view"),
                                  QStringLiteral("dessus"), QStringLiteral("--front"),
                                  QStringLiteral("99"), QStringLiteral("--png"), sortie});
    EXPECT_EQ(dessin.code, 1);
    EXPECT_EQ(QString::fromUtf8(dessin.erreur), racine.arg(QStringLiteral("dessiné")));
    const Sortie page = lancer(
        imprime({QStringLiteral("--page"), QStringLiteral("dessus"), QStringLiteral("--front"),
                 QStringLiteral("99"), QStringLiteral("--pdf"), sortie}));
    EXPECT_EQ(page.code, 1);
    EXPECT_EQ(QString::fromUtf8(page.erreur), racine.arg(QStringLiteral("imprimé")));
    EXPECT_EQ(octets(sortie), "ancien");
}
