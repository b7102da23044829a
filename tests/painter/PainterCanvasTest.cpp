#include "painter/PainterCanvas.h"

#include "canvas/RecordingCanvas.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>

using namespace talvex;

namespace
{

QImage Image()
{
    return QImage(200, 100, QImage::Format_RGB32);
}

// The box holding every pixel of `image` that is not white.
QRect Encre(const QImage &image)
{
    QRect boite;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF)
                boite |= QRect(x, y, 1, 1);
    return boite;
}

template <typename Dessin> QImage Dessine(Dessin dessin)
{
    QImage image = Image();
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterCanvas canvas(painter, image.width(), image.height());
    dessin(canvas);
    return image;
}

} // namespace

// The drawings place texts by their top-left corner, not by their baseline.
TEST(PainterCanvas, TexteParSonCoinHautGauche)
{
    const QRect encre = Encre(Dessine([](Canvas &c) {
        c.FontColor(clRed);
        c.TextOut(50, 40, QStringLiteral("Ég 12,5"));
    }));
    ASSERT_FALSE(encre.isNull());
    EXPECT_GE(encre.top(), 40);
    EXPECT_LE(encre.top(), 44);
    EXPECT_GE(encre.left(), 50);
    EXPECT_LE(encre.left(), 52);
}

TEST(PainterCanvas, LargeursDeStylo)
{
    for (const int largeur : {0, 1}) {
        const QImage image = Dessine([largeur](Canvas &c) {
            c.PenColor(clBlue);
            c.PenWidth(largeur);
            c.MoveTo(10, 20);
            c.LineTo(100, 20);
        });
        // One pixel wide; the end point itself is left out, so joined lines do not overdraw.
        EXPECT_EQ(Encre(image), QRect(QPoint(10, 20), QPoint(99, 20))) << largeur;
        EXPECT_EQ(image.pixel(50, 20) & 0xFFFFFF, 0x0000FFu) << largeur;
    }
    const QImage epais = Dessine([](Canvas &c) {
        c.PenWidth(2);
        c.MoveTo(10, 20);
        c.LineTo(100, 20);
    });
    EXPECT_EQ(Encre(epais).height(), 2);
}

// A dashed line leaves gaps along its length; the pen is solid again once told.
TEST(PainterCanvas, TraitTirete)
{
    const QImage image = Dessine([](Canvas &c) {
        c.PenColor(clBlue);
        c.PenStyle(LineStyle::Dash);
        c.MoveTo(10, 20);
        c.LineTo(100, 20);
        c.PenStyle(LineStyle::Solid);
        c.MoveTo(10, 40);
        c.LineTo(100, 40);
    });
    int encres[2] = {0, 0};
    for (int x = 10; x < 100; ++x)
        for (int k = 0; k < 2; ++k)
            encres[k] += (image.pixel(x, 20 + 20 * k) & 0xFFFFFF) != 0xFFFFFF;
    EXPECT_GT(encres[0], 30);
    EXPECT_LT(encres[0], 80);
    EXPECT_EQ(encres[1], 90);
}

// A recorded drawing replayed on the painter gives the same pixels as drawing directly,
// which is how the window repaints its last view.
TEST(PainterCanvas, RejouerUnDessinEnregistre)
{
    auto dessin = [](Canvas &c) {
        c.PenColor(clGreen);
        c.MoveTo(5, 5);
        c.LineTo(150, 80);
        c.PenColor(clRed);
        c.Ellipse(20, 20, 26, 26);
        c.FontColor(clBlue);
        c.FontSize(10);
        c.TextOut(60, 10, QStringLiteral("3,5"));
    };
    RecordingCanvas enregistrement(200, 100);
    dessin(enregistrement);
    EXPECT_EQ(Dessine([&](Canvas &c) { enregistrement.rejoue(c); }), Dessine(dessin));
}

TEST(PainterCanvas, EffacementSansLesBordsDroitEtBas)
{
    QImage image = Image();
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter, 200, 100);
        canvas.FillRect(0, 0, 100, 50);
    }
    EXPECT_EQ(image.pixel(99, 49) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(image.pixel(100, 49) & 0xFFFFFF, 0u);
    EXPECT_EQ(image.pixel(99, 50) & 0xFFFFFF, 0u);
}
