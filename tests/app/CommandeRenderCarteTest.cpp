#include "LancementCli.h"

#include <QImage>
#include <QTemporaryDir>

#include <map>

namespace
{

const QString carte = QStringLiteral(TALVEX_TEST_DATA "/carte-banquettes.rel");

// The map's test face, front 1, planned burden 3 m, drawn as `vue`.
QStringList Rendu(const QString &vue)
{
    return {QStringLiteral("render"),
            carte,
            QStringLiteral("--view"),
            vue,
            QStringLiteral("--front"),
            QStringLiteral("1"),
            QStringLiteral("--banquette-prevue"),
            QStringLiteral("3")};
}

std::map<QRgb, int> Pixels(const QImage &image)
{
    std::map<QRgb, int> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++pixels[image.pixel(x, y) & 0xFFFFFF];
    return pixels;
}

// The colour's pixels, whatever their shading: channels in the same proportions.
int Teinte(const std::map<QRgb, int> &pixels, bool rouge)
{
    int n = 0;
    for (const auto &[rgb, nombre] : pixels) {
        const QColor c(rgb);
        if (rouge ? c.red() > 100 && c.green() == 0 && c.blue() == 0
                  : c.green() > 50 && c.red() == 0 && c.blue() == 0)
            n += nombre;
    }
    return n;
}

} // namespace

// Five profiles of a planar face 3 m in front of vertical holes, the middle one bulging
// 1.5 m towards its hole at mid-height: green all over but a red patch, blue only in the
// legend's square.
TEST(TalvexCli, RenderCartePngEtOperations)
{
    QTemporaryDir dossier;
    const QString png = dossier.filePath(QStringLiteral("carte.png"));
    const QStringList commun = Rendu(QStringLiteral("carte"));
    const Sortie s = lancer(commun + QStringList{QStringLiteral("--png"), png});
    ASSERT_EQ(s.code, 0) << s.erreur.toStdString();
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(772, 718));
    std::map<QRgb, int> pixels = Pixels(image);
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

// The map's test face from the station: mostly green with its red patch, the legend below;
// turned from above it is another picture; its operations are the face's triangles and the
// legend's squares. Angles are checked.
TEST(TalvexCli, RenderVue3D)
{
    QTemporaryDir dossier;
    const QString png = dossier.filePath(QStringLiteral("3d.png"));
    const QStringList commun = Rendu(QStringLiteral("3d"));
    const Sortie s = lancer(commun + QStringList{QStringLiteral("--png"), png});
    ASSERT_EQ(s.code, 0) << s.erreur.toStdString();
    const QImage station(png);
    ASSERT_EQ(station.size(), QSize(772, 718));
    const auto pixels = Pixels(station);
    EXPECT_GT(Teinte(pixels, false), 20000);
    EXPECT_GT(Teinte(pixels, true), 500);
    EXPECT_GT(Teinte(pixels, false), 5 * Teinte(pixels, true));

    const Sortie dessus =
        lancer(commun + QStringList{QStringLiteral("--site"), QStringLiteral("90"),
                                    QStringLiteral("--azimut"), QStringLiteral("12,5"),
                                    QStringLiteral("--png"), png});
    ASSERT_EQ(dessus.code, 0) << dessus.erreur.toStdString();
    EXPECT_NE(QImage(png), station);

    const struct {
        QStringList options;
        const char *message;
    } refus[] = {
        {{QStringLiteral("--site"), QStringLiteral("95"), QStringLiteral("--png"), png},
         "talvex-cli : --site : '95' n'est pas un angle de -90 à 90 degrés\n"},
        {{QStringLiteral("--azimut"), QStringLiteral("nord"), QStringLiteral("--png"), png},
         "talvex-cli : --azimut : 'nord' n'est pas un angle de -360 à 360 degrés\n"},
    };
    for (const auto &r : refus) {
        const Sortie e = lancer(commun + r.options);
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(QString::fromUtf8(e.erreur), QString::fromUtf8(r.message));
    }

    // 40 triangles and the legend's three squares, as the map.
    const Sortie ops = lancer(commun + QStringList{QStringLiteral("--ops")});
    ASSERT_EQ(ops.code, 0);
    EXPECT_EQ(ops.standard.count("\nPolygon "), 43);
}

// --couleurs sequence: the same 40 triangles, the times' legend in place of the bands' (16
// squares and its range), each hole named with its time; refused without a sequence or with a
// colouring it does not know.
TEST(TalvexCli, RenderVue3DRetards)
{
    const QStringList commun = Rendu(QStringLiteral("3d")) +
                               QStringList{QStringLiteral("--couleurs"), QStringLiteral("sequence"),
                                           QStringLiteral("--ops")};
    const Sortie ops =
        lancer(commun + QStringList{QStringLiteral("--diametre"), QStringLiteral("100"),
                                    QStringLiteral("--densite"), QStringLiteral("1,2")});
    ASSERT_EQ(ops.code, 0) << ops.erreur.toStdString();
    EXPECT_EQ(ops.standard.count("\nPolygon "), 40 + 16);
    EXPECT_TRUE(ops.standard.contains("\"tirs de 0 à 100 ms\""));
    EXPECT_TRUE(ops.standard.contains("\"3 : 50 ms\""));
    EXPECT_FALSE(ops.standard.contains("moins de"));

    const struct {
        QStringList options;
        const char *message;
    } refus[] = {
        {{},
         "talvex-cli : Aucune séquence de tir à montrer (Diamètre (mm) : une valeur est "
         "nécessaire)\n"},
        {{QStringLiteral("--couleurs"), QStringLiteral("temps")},
         "talvex-cli : --couleurs : 'temps' n'est ni banquettes ni sequence\n"},
    };
    for (const auto &r : refus) {
        const Sortie e = lancer(commun + r.options);
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(QString::fromUtf8(e.erreur), QString::fromUtf8(r.message));
    }
}

// The printed 3-D page says what its colours mean: the burden bands, or the firing times.
TEST(TalvexCli, PrintVue3DLegendeDesCouleurs)
{
    QStringList page = Rendu(QStringLiteral("3d"));
    page[0] = QStringLiteral("print");
    page.replace(page.indexOf(QStringLiteral("--view")), QStringLiteral("--page"));
    page.replace(page.indexOf(QStringLiteral("3d")), QStringLiteral("vue3d"));
    page << QStringLiteral("--ops") << QStringLiteral("--diametre") << QStringLiteral("100")
         << QStringLiteral("--densite") << QStringLiteral("1,2");
    const Sortie bandes = lancer(page);
    const Sortie retards =
        lancer(page + QStringList{QStringLiteral("--couleurs"), QStringLiteral("sequence")});
    ASSERT_EQ(bandes.code, 0) << bandes.erreur.toStdString();
    ASSERT_EQ(retards.code, 0) << retards.erreur.toStdString();
    EXPECT_TRUE(bandes.standard.contains("Face colorée par sa distance"));
    EXPECT_FALSE(bandes.standard.contains("temps de tir"));
    EXPECT_TRUE(retards.standard.contains("Charges colorées par leur temps de tir"));
    EXPECT_TRUE(retards.standard.contains("\"tirs de 0 à 100 ms\""));
}
