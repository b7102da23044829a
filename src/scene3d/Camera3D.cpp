/*
 * Holds the view as a target, a distance and two angles, and derives everything else from them on
 * demand. oeil places the eye, avant, droite and haut give its axes, and projette, rayon, vue and
 * projection are built on those, so drawing and picking agree. The preset views go through Cadre,
 * which fits the distance to the scene's box. orbite, zoom and deplace change only the stored
 * values, and nothing is cached.
 */
#include "scene3d/Camera3D.h"

#include "geometry/Angles.h"
#include "scene3d/Scene3D.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

constexpr double SiteStation = 15;
constexpr double SiteLeLong = 10;
constexpr double Proche = 0.05; // m: nearer than this the eye sees nothing
constexpr double Marge = 1.15;  // the framed box's share of the field's half-width

Vecteur3 Centre(const Boite &b)
{
    return 0.5 * (b.bas + b.haut);
}

double Rayon(const Boite &b)
{
    // At least 1 m, so that a box reduced to a point still gives usable distances and planes.
    return std::max(0.5 * std::sqrt(Norme2(b.haut - b.bas)), 1.0);
}

Vecteur3 Unitaire(Vecteur3 v)
{
    const double n = std::sqrt(Norme2(v));
    // A null vector comes back unchanged rather than divided by zero.
    return n > 0 ? (1 / n) * v : v;
}

// The horizontal angle of the way from `depuis` to `vers`.
double AngleVers(Vecteur3 depuis, Vecteur3 vers)
{
    const Vecteur3 d = vers - depuis;
    if (d.x == 0 && d.y == 0)
        return 0;
    return std::atan2(-d.y, d.x) * 180 / std::numbers::pi;
}

// The front's box, or the station's surroundings for an empty scene, its eight corners within
// the field on a picture at least as wide as it is high, with a margin.
Camera3D Cadre(const Scene3D &scene, double azimut, double site)
{
    const Boite b = scene.vide() ? scene.boite() : scene.etendue;
    Camera3D c;
    c.cible = Centre(b);
    c.azimut = azimut;
    c.site = site;
    // Dividing by Marge narrows the half-field, which leaves the border: tan 20° / 1.15 is about
    // 0.316.
    const double tangente = std::tan(EnRadians(Camera3D::Champ / 2)) / Marge;
    double distance = Rayon(b) * 0.1;
    for (const double x : {b.bas.x, b.haut.x})
        for (const double y : {b.bas.y, b.haut.y})
            for (const double z : {b.bas.z, b.haut.z}) {
                const Vecteur3 coin = Vecteur3{x, y, z} - c.cible;
                const double ecart = std::max(std::abs(Scalaire(coin, c.haut())),
                                              std::abs(Scalaire(coin, c.droite())));
                // A corner is in view when its depth, distance plus its share along avant, is at
                // least ecart / tangente. One 5 m aside and 2 m nearer the eye than the target
                // needs 5 / 0.316 + 2, about 17.8 m. The axes depend on the angles alone, so they
                // can be used before c.distance is set.
                distance = std::max(distance, Scalaire(coin, c.avant()) * -1 + ecart / tangente);
            }
    c.distance = distance;
    return c;
}

Matrice4 EnColonnes(const std::array<std::array<double, 4>, 4> &colonnes)
{
    Matrice4 m{};
    for (size_t j = 0; j < 4; ++j)
        for (size_t i = 0; i < 4; ++i)
            m[4 * j + i] = static_cast<float>(colonnes[j][i]);
    return m;
}

double AngleStation(const Scene3D &scene)
{
    return AngleVers(Centre(scene.etendue), scene.station);
}

} // namespace

Camera3D Camera3D::DepuisStation(const Scene3D &scene)
{
    return Cadre(scene, scene.vide() ? 0 : AngleStation(scene), SiteStation);
}

Camera3D Camera3D::Dessus(const Scene3D &scene)
{
    return Cadre(scene, scene.vide() ? 0 : AngleStation(scene), 90);
}

Camera3D Camera3D::LeLongDuFront(const Scene3D &scene)
{
    return Cadre(scene, scene.vide() ? 90 : AngleStation(scene) + 90, SiteLeLong);
}

void Camera3D::orbite(double degresAzimut, double degresSite)
{
    // Brings the angle back within -180 to 180: 170 + 30 becomes -160.
    azimut = std::remainder(azimut + degresAzimut, 360.0);
    site = std::clamp(site + degresSite, -90.0, 90.0);
}

void Camera3D::zoom(double facteur)
{
    // A factor of zero or less is ignored. The distance stops at 0.5 m, which keeps the target in
    // front of the near limit.
    if (facteur > 0)
        distance = std::max(distance / facteur, 10 * Proche);
}

void Camera3D::deplace(double dx, double dy, int hauteur)
{
    // The size of a pixel at the target's depth: with 800 pixels of height and 10 m, about 9 mm.
    // The target moves against the mouse in x; dy counts downwards, hence the opposite sign.
    const double metresParPixel = distance / focale(hauteur);
    cible = cible - (dx * metresParPixel) * droite() + (dy * metresParPixel) * haut();
}

Vecteur3 Camera3D::oeil() const
{
    const double a = EnRadians(azimut);
    const double s = EnRadians(site);
    return cible +
           distance * Vecteur3{std::cos(s) * std::cos(a), -std::cos(s) * std::sin(a), std::sin(s)};
}

Vecteur3 Camera3D::avant() const
{
    // Needs a distance above zero: at zero the eye sits on the target and no direction is left.
    return Unitaire(cible - oeil());
}

// Right of the way looked along, whatever the site: straight down keeps its bearing.
Vecteur3 Camera3D::droite() const
{
    const double a = EnRadians(azimut);
    return {std::sin(a), std::cos(a), 0};
}

Vecteur3 Camera3D::haut() const
{
    // Right and forward are perpendicular units, so the product is a unit too. Swapping them would
    // turn the picture upside down.
    return Vectoriel(droite(), avant());
}

double Camera3D::focale(int hauteur) const
{
    // The focal length in pixels: half the height over tan 20°, about 1099 for 800 pixels.
    return 0.5 * hauteur / std::tan(EnRadians(Champ / 2));
}

std::optional<PointEcran> Camera3D::projette(Vecteur3 p, int largeur, int hauteur) const
{
    const Vecteur3 d = p - oeil();
    // Depth is measured along avant, not as the straight distance to the point; the test also
    // keeps the division below away from zero.
    const double z = Scalaire(d, avant());
    if (z < Proche)
        return std::nullopt;
    const double f = focale(hauteur) / z;
    return PointEcran{
        {0.5 * largeur + f * Scalaire(d, droite()), 0.5 * hauteur - f * Scalaire(d, haut())}, z};
}

Rayon3D Camera3D::rayon(QPointF pixel, int largeur, int hauteur) const
{
    // The inverse of projette, with the same focal length and signs: the centre of the view gives
    // avant itself.
    const double f = focale(hauteur);
    const Vecteur3 d = avant() + ((pixel.x() - 0.5 * largeur) / f) * droite() -
                       ((pixel.y() - 0.5 * hauteur) / f) * haut();
    return {oeil(), Unitaire(d)};
}

Matrice4 Camera3D::vue() const
{
    const Vecteur3 r = droite();
    const Vecteur3 u = haut();
    const Vecteur3 f = avant();
    const Vecteur3 e = oeil();
    // The rows are right, up and backward, since OpenGL looks along -Z; the last column brings the
    // eye to the origin.
    return EnColonnes({{{r.x, u.x, -f.x, 0},
                        {r.y, u.y, -f.y, 0},
                        {r.z, u.z, -f.z, 0},
                        {-Scalaire(r, e), -Scalaire(u, e), Scalaire(f, e), 1}}});
}

Matrice4 Camera3D::projection(double aspect, const Boite &boite) const
{
    const double rayon = Rayon(boite);
    const double loin = std::max(Scalaire(Centre(boite) - oeil(), avant()) + 2 * rayon, 1.0);
    // The near plane stays close to a thousandth of the far one to spare depth precision, but not
    // under Proche. With a radius of 10 m and the box's centre as target at 50 m, loin is 70 and
    // pres 0.07. As loin is at least 1, the two cannot meet and pres - loin is never zero.
    const double pres = std::max(Proche, std::min(loin / 1000, distance - 2 * rayon));
    const double t = 1 / std::tan(EnRadians(Champ / 2));
    return EnColonnes({{{t / aspect, 0, 0, 0},
                        {0, t, 0, 0},
                        {0, 0, (loin + pres) / (pres - loin), -1},
                        {0, 0, 2 * loin * pres / (pres - loin), 0}}});
}

} // namespace talvex
