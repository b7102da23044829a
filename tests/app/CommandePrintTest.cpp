#include "LancementCli.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPointF>
#include <QTemporaryDir>
#include <QThread>

#include <cmath>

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

namespace
{

// The operations of the sample's page or view of hole 3 (front 1), which has a track beside
// the survey, at 100 dpi; `sans` leaves the tracks out.
QStringList OperationsEchantillon(const QString &commande, const QString &quoi, bool sans)
{
    QStringList options = {commande,
                           QStringLiteral(TALVEX_SAMPLES "/sample.rel"),
                           commande == QStringLiteral("print") ? QStringLiteral("--page")
                                                               : QStringLiteral("--view"),
                           quoi,
                           QStringLiteral("--profil"),
                           QStringLiteral("3"),
                           QStringLiteral("--front"),
                           QStringLiteral("1"),
                           QStringLiteral("--ops")};
    if (commande == QStringLiteral("print"))
        options << QStringLiteral("--dpi") << QStringLiteral("100");
    if (sans)
        options << QStringLiteral("--sans-forages");
    const Sortie s = lancer(options);
    EXPECT_EQ(s.code, 0) << s.erreur.toStdString();
    return QString::fromUtf8(s.standard).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The track's lines: from the magenta pen to the next pen colour.
QStringList Trace(const QStringList &operations)
{
    const qsizetype debut = operations.indexOf(QStringLiteral("PenColor FF00FF"));
    QStringList trace;
    for (qsizetype i = debut + 1; debut >= 0 && i < operations.size(); ++i) {
        if (operations[i].startsWith(QStringLiteral("PenColor")))
            break;
        if (operations[i].startsWith(QStringLiteral("MoveTo")) ||
            operations[i].startsWith(QStringLiteral("LineTo")))
            trace << operations[i];
    }
    return trace;
}

// From the track's first point to its last, in pixels.
QPointF Deplacement(const QStringList &trace)
{
    const QStringList debut = trace.front().split(QLatin1Char(' '));
    const QStringList fin = trace.back().split(QLatin1Char(' '));
    return {fin[1].toDouble() - debut[1].toDouble(), fin[2].toDouble() - debut[2].toDouble()};
}

} // namespace

// The printed profile and top view draw the hole's track as the screen does, over the page
// otherwise unchanged, inside the drawing's box (7 or 6 cm from the left, 6 cm from the top,
// 12 or 13 cm wide, 20 cm high; 100 dpi).
TEST(TalvexCli, PrintProfilEtDessusAvecLesForages)
{
    struct Cas {
        const char *page;
        double gauche, largeur;
    };
    for (const Cas &c : {Cas{"profil", 7, 12}, Cas{"dessus", 6, 13}}) {
        const QString page = QLatin1String(c.page);
        const QStringList avec = OperationsEchantillon(QStringLiteral("print"), page, false);
        const QStringList sans = OperationsEchantillon(QStringLiteral("print"), page, true);
        EXPECT_TRUE(Trace(sans).isEmpty()) << c.page;
        EXPECT_EQ(avec.mid(0, sans.size()), sans) << c.page;
        const QStringList trace = Trace(avec);
        const QStringList ecran =
            Trace(OperationsEchantillon(QStringLiteral("render"), page, false));
        ASSERT_GE(trace.size(), 2) << c.page;
        EXPECT_EQ(trace.size(), ecran.size()) << c.page;
        EXPECT_TRUE(trace.front().startsWith(QStringLiteral("MoveTo"))) << c.page;
        // Turned as on the screen: the same direction from the head, on its own scale.
        const QPointF papier = Deplacement(trace), vu = Deplacement(ecran);
        const double cosinus = QPointF::dotProduct(papier, vu) /
                               std::hypot(papier.x(), papier.y()) / std::hypot(vu.x(), vu.y());
        EXPECT_GT(cosinus, 0.97) << c.page;
        const double pixelsParCm = 100 / 2.54;
        for (const QString &ligne : trace) {
            const QStringList mots = ligne.split(QLatin1Char(' '));
            const double x = mots[1].toInt() / pixelsParCm, y = mots[2].toInt() / pixelsParCm;
            EXPECT_TRUE(x >= c.gauche - 0.05 && x <= c.gauche + c.largeur + 0.05)
                << c.page << " " << ligne.toStdString();
            EXPECT_TRUE(y >= 5.95 && y <= 26.05) << c.page << " " << ligne.toStdString();
        }
    }
}
