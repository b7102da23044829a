#include "scene3d/DessinScene3D.h"

#include "../commun/FacePlane.h"
#include "painter/PainterCanvas.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace talvex;

namespace
{

const QSize Taille(640, 400);

Scene3D Scene(double bourrage)
{
    static const auto r = essai::FacePlane(false);
    return SceneDuFront(ContexteTir(*r), 1, {3, bourrage, 2.5}, {}, FormatSettings::francais());
}

QImage Image(const Scene3D &s, const Camera3D &c)
{
    QImage image(Taille, QImage::Format_RGB32);
    QPainter painter(&image);
    PainterCanvas canvas(painter, Taille.width(), Taille.height());
    DessineScene3D(canvas, s, c, FormatSettings::francais());
    return image;
}

QRgb Pixel(const QImage &image, const Camera3D &c, Vecteur3 p)
{
    const auto e = c.projette(p, Taille.width(), Taille.height());
    EXPECT_TRUE(e.has_value());
    return e ? image.pixel(e->pixel.toPoint()) & 0xFFFFFF : 0;
}

QRgb Rgb(Couleur c)
{
    return EnQColor(c).rgb() & 0xFFFFFF;
}

// The light stands at the eye, so a piece off the middle of a face-on view is lit a shade
// less than in full.
bool Proche(QRgb pixel, Couleur c)
{
    const QColor u(pixel);
    const QColor v = EnQColor(c);
    return std::abs(u.red() - v.red()) <= 2 && std::abs(u.green() - v.green()) <= 2 &&
           std::abs(u.blue() - v.blue()) <= 2;
}

} // namespace

// Face-on the planar face, 3 m from every charge, is green in full; the holes behind it
// are hidden; around it the picture stays white.
TEST(RenduScene3D, FaceDeFace)
{
    const Scene3D s = Scene(0);
    Camera3D c;
    c.cible = {30, 0, 5};
    c.azimut = 180;
    c.site = 0;
    c.distance = 20;
    const QImage image = Image(s, c);
    EXPECT_EQ(Pixel(image, c, {30, 0.5, 5}), Rgb(clGreen));
    EXPECT_TRUE(Proche(Pixel(image, c, {30, -1.5, 2.5}), clGreen));
    EXPECT_EQ(Pixel(image, c, {30, 0, 12}), 0xFFFFFFu);
    EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
    // Turned 60 degrees, the face is lit less but stays green.
    c.orbite(60, 0);
    const QColor turned(Pixel(Image(s, c), c, {30, 0.5, 5}));
    EXPECT_EQ(turned.red(), 0);
    EXPECT_GT(turned.green(), 60);
    EXPECT_LT(turned.green(), 128);
}

// From above the nearest part of a hole shows: the red stemming, or with no stemming the
// black charge; the hole numbers are written.
TEST(RenduScene3D, TrouVuDuDessus)
{
    const Camera3D c = Camera3D::Dessus(Scene(0));
    EXPECT_EQ(Pixel(Image(Scene(2.5), c), c, {33, 0, 10}), Rgb(clRed));
    EXPECT_EQ(Pixel(Image(Scene(0), c), c, {33, 0, 10}), Rgb(clBlack));
}

// The legend's three bands along the bottom.
TEST(RenduScene3D, ImageAvecLegende)
{
    const Scene3D s = Scene(0);
    const QImage image = Image(s, Camera3D::DepuisStation(s));
    const int y = Taille.height() - 26 + 6;
    EXPECT_EQ(image.pixel(16, y) & 0xFFFFFF, Rgb(clRed));
    EXPECT_EQ(image.pixel(216, y) & 0xFFFFFF, Rgb(clGreen));
    EXPECT_EQ(image.pixel(416, y) & 0xFFFFFF, Rgb(clBlue));
}
