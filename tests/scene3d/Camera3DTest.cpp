#include "scene3d/Camera3D.h"
#include "scene3d/Selection3D.h"

#include "../commun/FacePlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace talvex;

namespace
{

constexpr int L = 800;
constexpr int H = 600;

Scene3D Scene()
{
    static const auto r = essai::FacePlane(false);
    return SceneDuFront(ContexteTir(*r), 1, {3, 2, 2.5}, {}, FormatSettings::francais());
}

QPointF Pixel(const Camera3D &c, Vecteur3 p)
{
    const auto e = c.projette(p, L, H);
    EXPECT_TRUE(e.has_value());
    return e ? e->pixel : QPointF();
}

} // namespace

// From the station the eye stands on the instrument's side of the face, above it, the
// target in the middle of the picture; from above it looks straight down.
TEST(Camera3D, VuesPredefinies)
{
    const Scene3D s = Scene();
    const Camera3D station = Camera3D::DepuisStation(s);
    EXPECT_LT(station.oeil().x, 30);
    EXPECT_GT(station.oeil().z, station.cible.z);
    const QPointF centre = Pixel(station, station.cible);
    EXPECT_NEAR(centre.x(), L / 2, 1e-9);
    EXPECT_NEAR(centre.y(), H / 2, 1e-9);
    // The hole at Y = 2 (the survey's left, as the instrument sees it) is left of the one at -2.
    EXPECT_LT(Pixel(station, {33, 2, 10}).x(), Pixel(station, {33, -2, 10}).x());
    EXPECT_LT(Pixel(station, {33, 0, 10}).y(), Pixel(station, {33, 0, 0}).y());

    const Vecteur3 bas = Camera3D::Dessus(s).avant();
    EXPECT_NEAR(bas.z, -1, 1e-9);
    // Along the face: looking along Y, the face edge-on.
    EXPECT_NEAR(std::abs(Camera3D::LeLongDuFront(s).avant().y),
                std::cos(10 * std::numbers::pi / 180), 1e-9);
}

// Orbit keeps the site between the verticals, zoom scales the distance, panning carries
// the picture with the mouse.
TEST(Camera3D, OrbiteZoomDeplacement)
{
    Camera3D c = Camera3D::DepuisStation(Scene());
    const double d = c.distance;
    c.orbite(30, 200);
    EXPECT_DOUBLE_EQ(c.site, 90);
    c.orbite(-30, -300);
    EXPECT_DOUBLE_EQ(c.site, -90);
    c.site = 20;
    c.zoom(2);
    EXPECT_DOUBLE_EQ(c.distance, d / 2);
    // A point of the plane through the target facing the eye moves with it exactly.
    const Vecteur3 point = c.cible + 1.5 * c.droite() + 2.0 * c.haut();
    const QPointF avant = Pixel(c, point);
    c.deplace(40, -25, H);
    const QPointF apres = Pixel(c, point);
    EXPECT_NEAR(apres.x() - avant.x(), 40, 1e-6);
    EXPECT_NEAR(apres.y() - avant.y(), -25, 1e-6);
    EXPECT_FALSE(c.projette(c.oeil() - c.avant(), L, H).has_value());
}

// The ray through a pixel passes through what projects there.
TEST(Camera3D, RayonEtProjection)
{
    Camera3D c = Camera3D::DepuisStation(Scene());
    c.orbite(25, 10);
    const Vecteur3 p{31, -1.5, 4};
    const Rayon3D r = c.rayon(Pixel(c, p), L, H);
    const Vecteur3 d = p - r.origine;
    const Vecteur3 ecart = Vectoriel(d, r.direction);
    EXPECT_NEAR(std::sqrt(Norme2(ecart)), 0, 1e-9);
}

// The hole nearest the mouse within a few pixels, else none; the face point under it.
TEST(Selection3D, TrouEtPointDeLaFace)
{
    const Scene3D s = Scene();
    Camera3D c = Camera3D::Dessus(s);
    const QPointF trou3 = Pixel(c, {33, 0, 5});
    EXPECT_EQ(TrouSous(s, c, L, H, trou3 + QPointF(3, 2)), 3);
    EXPECT_EQ(TrouSous(s, c, L, H, Pixel(c, {33, -2, 5})), 5);
    EXPECT_EQ(TrouSous(s, c, L, H, Pixel(c, {31.5, 0, 10})), 0);

    c = Camera3D::DepuisStation(s);
    const auto face = PointFaceSous(s, c, L, H, Pixel(c, {30, 0.5, 5}));
    ASSERT_TRUE(face.has_value());
    EXPECT_NEAR(face->point.x, 30, 1e-9);
    EXPECT_NEAR(face->point.y, 0.5, 1e-9);
    EXPECT_NEAR(face->point.z, 5, 1e-9);
    EXPECT_NEAR(face->distance, 3, 0.1);
    EXPECT_FALSE(PointFaceSous(s, c, L, H, {1, 1}).has_value());
}
