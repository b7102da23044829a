/*
 * Renders the 3-D view of a test face through the command-line program and checks it in two ways:
 * by counting coloured pixels in the PNG, and by counting polygons in the list of drawing
 * operations. Pixels first reduces an image to a count for each colour, then Teinte adds up the
 * shades of red or green. Every run shares the same base options, to which each step adds its own.
 */
#include "LancementCli.h"

#include <QImage>
#include <QTemporaryDir>

#include <map>

namespace
{

std::map<QRgb, int> Pixels(const QImage &image)
{
    // Masking with 0xFFFFFF drops the alpha byte, so keys are plain RRGGBB values; a colour met
    // for the first time starts from 0.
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
        // The other two channels must be exactly 0, which leaves out greys, white and blended
        // edges: 0xC80000 counts as red, 0xC81010 does not. The limits are strict, and a red of
        // 100 is left out.
        if (rouge ? c.red() > 100 && c.green() == 0 && c.blue() == 0
                  : c.green() > 50 && c.red() == 0 && c.blue() == 0)
            n += nombre;
    }
    return n;
}

} // namespace

// The map's test face from the station: mostly green with its red patch, the legend below;
// turned from above it is another picture; its operations are the face's triangles and the
// legend's squares. Angles are checked.
TEST(TalvexCli, RenderVue3D)
{
    const QString carte = QStringLiteral(TALVEX_TEST_DATA "/carte-banquettes.rel");
    QTemporaryDir dossier;
    const QString png = dossier.filePath(QStringLiteral("3d.png"));
    const QStringList commun{QStringLiteral("render"),
                             carte,
                             QStringLiteral("--view"),
                             QStringLiteral("3d"),
                             QStringLiteral("--front"),
                             QStringLiteral("1"),
                             QStringLiteral("--banquette-prevue"),
                             QStringLiteral("3")};
    const Sortie s = lancer(commun + QStringList{QStringLiteral("--png"), png});
    ASSERT_EQ(s.code, 0) << s.erreur.toStdString();
    // Loaded into memory here, because the view from above is written over the same file before
    // the two are compared.
    const QImage station(png);
    ASSERT_EQ(station.size(), QSize(772, 718));
    const auto pixels = Pixels(station);
    EXPECT_GT(Teinte(pixels, false), 20000);
    EXPECT_GT(Teinte(pixels, true), 500);
    EXPECT_GT(Teinte(pixels, false), 5 * Teinte(pixels, true));

    // 90 is the highest --site accepted, and 12,5 checks that a decimal comma is read.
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
    // Each case gives a valid --png too, so the angle alone causes the refusal.
    for (const auto &r : refus) {
        const Sortie e = lancer(commun + r.options);
        EXPECT_EQ(e.code, 1);
        EXPECT_EQ(QString::fromUtf8(e.erreur), QString::fromUtf8(r.message));
    }

    // 40 triangles and the legend's three squares, as the map.
    const Sortie ops = lancer(commun + QStringList{QStringLiteral("--ops")});
    ASSERT_EQ(ops.code, 0);
    // The newline and the space around the word count only lines that begin with this operation:
    // 40 + 3 = 43.
    EXPECT_EQ(ops.standard.count("\nPolygon "), 43);
}
