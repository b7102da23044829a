#include "LancementCli.h"

#include <QImage>
#include <QTemporaryDir>

#include <map>

// Five profiles of a planar face 3 m in front of vertical holes, the middle one bulging
// 1.5 m towards its hole at mid-height: green all over but a red patch, blue only in the
// legend's square.
TEST(TalvexCli, RenderCartePngEtOperations)
{
    const QString carte = QStringLiteral(TALVEX_TEST_DATA "/carte-banquettes.rel");
    QTemporaryDir dossier;
    const QString png = dossier.filePath(QStringLiteral("carte.png"));
    const QStringList commun{QStringLiteral("render"),
                             carte,
                             QStringLiteral("--view"),
                             QStringLiteral("carte"),
                             QStringLiteral("--front"),
                             QStringLiteral("1"),
                             QStringLiteral("--banquette-prevue"),
                             QStringLiteral("3")};
    const Sortie s = lancer(commun + QStringList{QStringLiteral("--png"), png});
    ASSERT_EQ(s.code, 0) << s.erreur.toStdString();
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(772, 718));
    std::map<QRgb, int> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++pixels[image.pixel(x, y) & 0xFFFFFF];
    const int legende = 12 * 12;
    EXPECT_EQ(pixels[0x0000FF], legende);               // blue
    EXPECT_GT(pixels[0xFF0000], legende + 2000);        // red
    EXPECT_GT(pixels[0x008000], 10 * pixels[0xFF0000]); // green

    const Sortie ops = lancer(commun + QStringList{QStringLiteral("--ops")});
    ASSERT_EQ(ops.code, 0);
    // 40 triangles and the legend's three squares.
    EXPECT_EQ(ops.standard.count("\nPolygon "), 43);

    const Sortie sansFront = lancer({QStringLiteral("render"), carte, QStringLiteral("--view"),
                                     QStringLiteral("carte"), QStringLiteral("--ops")});
    EXPECT_EQ(sansFront.code, 1);
    EXPECT_EQ(QString::fromUtf8(sansFront.erreur),
              QStringLiteral("talvex-cli : --front F est attendu avec --view carte\n"));
}

// The profile and the top view of the sample draw its holes' tracks, as the window does, from
// the track file beside it; --sans-forages draws them as designed only.
TEST(TalvexCli, RenderDessineLesForagesDuReleve)
{
    const QString sample = QStringLiteral(TALVEX_SAMPLES "/sample.rel");
    for (const QStringList &vue :
         {QStringList{QStringLiteral("profil"), QStringLiteral("--profil"), QStringLiteral("3")},
          QStringList{QStringLiteral("dessus"), QStringLiteral("--front"), QStringLiteral("1")}}) {
        const QStringList commande =
            QStringList{QStringLiteral("render"), sample, QStringLiteral("--view")} + vue +
            QStringList{QStringLiteral("--ops")};
        const Sortie avec = lancer(commande);
        const Sortie sans = lancer(commande + QStringList{QStringLiteral("--sans-forages")});
        ASSERT_EQ(avec.code, 0) << avec.erreur.toStdString();
        ASSERT_EQ(sans.code, 0) << sans.erreur.toStdString();
        EXPECT_TRUE(avec.standard.startsWith(sans.standard)) << vue[0].toStdString();
        EXPECT_GT(avec.standard.size(), sans.standard.size()) << vue[0].toStdString();
    }
}
