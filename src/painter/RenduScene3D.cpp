/*
 * Paints a 3D scene with a plain QPainter and no depth buffer, so what hides what depends only on
 * the order of drawing. Triangles and short pieces of lines are projected into one shared list,
 * sorted by depth and painted over one another; labels come last and are not sorted, so the face
 * does not hide them. The picture function adds a white ground, a font and the legend, which is
 * laid over the scene.
 */
#include "painter/RenduScene3D.h"

#include "painter/PainterCanvas.h"
#include "scene3d/Eclairage3D.h"
#include "views/CouleurCarte.h"

#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace talvex
{

namespace
{

// Lines are drawn over a piece of face this much farther than they are (m), so that a line
// lying on the face shows; the holes in the rock behind it stay hidden.
constexpr double AvanceLignes = 0.2;
// Lines are sorted in pieces no longer than this (m): a whole hole sorted by its middle
// would be drawn over or under the face all at once.
constexpr double PasLignes = 0.5;
constexpr int CoteLegende = 12;
constexpr int PasLegende = 200;

struct Primitive {
    // Sort key, larger meaning farther: the mean depth of the corners, less a bias for lines, so
    // it is not a true distance.
    double profondeur = 0;
    std::array<QPointF, 3> points;
    int sommets = 3; // 2 for a line segment
    QColor couleur;
    int largeur = 0;
};

QColor Ombre(Couleur couleur, double eclairement)
{
    const QColor c = EnQColor(couleur);
    // Adding 0.5 before truncating rounds to nearest: 201 at 0.5 gives 100.5, hence 101. The
    // factor must keep each channel within 0 to 255.
    auto canal = [eclairement](int v) { return static_cast<int>(v * eclairement + 0.5); };
    return QColor(canal(c.red()), canal(c.green()), canal(c.blue()));
}

void AjouteTriangles(std::vector<Primitive> &primitives, const Scene3D &scene,
                     const Camera3D &camera, QSize taille)
{
    const Vecteur3 oeil = camera.oeil();
    for (const Triangle3D &t : scene.triangles) {
        const auto a = camera.projette(t.a, taille.width(), taille.height());
        const auto b = camera.projette(t.b, taille.width(), taille.height());
        const auto c = camera.projette(t.c, taille.width(), taille.height());
        // A triangle with even one corner that does not project is left out whole; nothing is
        // clipped here.
        if (!a || !b || !c)
            continue;
        // The light depends on the triangle's normal, the cross product of two edges, and on the
        // direction from its centre to the eye, so the shading follows the camera.
        const double e =
            Eclairement(Vectoriel(t.b - t.a, t.c - t.a), oeil - (1.0 / 3) * (t.a + t.b + t.c));
        primitives.push_back({(a->profondeur + b->profondeur + c->profondeur) / 3,
                              {a->pixel, b->pixel, c->pixel},
                              3,
                              Ombre(t.couleur, e),
                              0});
    }
}

void AjouteSegment(std::vector<Primitive> &primitives, const Camera3D &camera, QSize taille,
                   Vecteur3 debut, Vecteur3 fin, const Ligne3D &l)
{
    const auto a = camera.projette(debut, taille.width(), taille.height());
    const auto b = camera.projette(fin, taille.width(), taille.height());
    if (a && b)
        // Where lines overlap (a charge on its hole) the wider one stays on top.
        primitives.push_back({(a->profondeur + b->profondeur) / 2 - AvanceLignes - 0.01 * l.largeur,
                              {a->pixel, b->pixel, QPointF()},
                              2,
                              EnQColor(l.couleur),
                              l.largeur});
}

void AjouteLignes(std::vector<Primitive> &primitives, const Scene3D &scene, const Camera3D &camera,
                  QSize taille)
{
    for (const Ligne3D &l : scene.lignes)
        for (size_t k = 1; k < l.points.size(); ++k) {
            const Vecteur3 a = l.points[k - 1];
            const Vecteur3 ab = l.points[k] - a;
            // A 1.2 m stretch gives 3 pieces of 0.4 m. The lower bound keeps one piece for two
            // equal points; the upper one lets pieces exceed PasLignes beyond 2048 m.
            const int pieces =
                std::clamp(static_cast<int>(std::ceil(std::sqrt(Norme2(ab)) / PasLignes)), 1, 4096);
            for (int i = 0; i < pieces; ++i)
                AjouteSegment(primitives, camera, taille, a + (double(i) / pieces) * ab,
                              a + (double(i + 1) / pieces) * ab, l);
        }
}

void Dessine(QPainter &painter, const Primitive &p)
{
    if (p.sommets == 2) {
        // Round caps cover the joints between the pieces a line was cut into.
        painter.setPen(QPen(p.couleur, p.largeur, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(p.points[0], p.points[1]);
        return;
    }
    // Without this the pen left by the last line would outline the triangle.
    painter.setPen(Qt::NoPen);
    painter.setBrush(p.couleur);
    painter.drawPolygon(p.points.data(), 3);
}

void DessineEtiquettes(QPainter &painter, const Scene3D &scene, const Camera3D &camera,
                       QSize taille)
{
    const QFontMetrics mesures(painter.font());
    for (const Etiquette3D &e : scene.etiquettes)
        if (const auto p = camera.projette(e.position, taille.width(), taille.height())) {
            painter.setPen(EnQColor(e.couleur));
            const int largeur = mesures.horizontalAdvance(e.texte);
            // Centred across on the projected point, with the text's baseline at its height.
            painter.drawText(p->pixel - QPointF(largeur / 2.0, 0), e.texte);
        }
}

} // namespace

void DessineScene3D(QPainter &painter, const Scene3D &scene, const Camera3D &camera, QSize taille)
{
    std::vector<Primitive> primitives;
    primitives.reserve(scene.triangles.size() + scene.lignes.size() * 4);
    AjouteTriangles(primitives, scene, camera, taille);
    AjouteLignes(primitives, scene, camera, taille);
    // Farthest first; at equal depth in the scene's order, so a charge covers its hole.
    std::stable_sort(
        primitives.begin(), primitives.end(),
        [](const Primitive &u, const Primitive &v) { return u.profondeur > v.profondeur; });
    painter.save();
    for (const Primitive &p : primitives)
        Dessine(painter, p);
    DessineEtiquettes(painter, scene, camera, taille);
    painter.restore();
}

void DessineLegende3D(QPainter &painter, const LimitesBande &bande, const FormatSettings &f,
                      QPoint origine)
{
    const std::array<EntreeLegende, 3> entrees = LegendeCarte(bande, f);
    painter.save();
    for (size_t k = 0; k < entrees.size(); ++k) {
        // Squares start 0, 200 and 400 pixels from the origin; a text starts 18 pixels in, which
        // leaves it 182 before the next square.
        const QPoint coin = origine + QPoint(static_cast<int>(k) * PasLegende, 0);
        painter.fillRect(QRect(coin, QSize(CoteLegende, CoteLegende)),
                         EnQColor(entrees[k].couleur));
        painter.setPen(Qt::black);
        painter.drawText(QRect(coin + QPoint(CoteLegende + 6, -2), QSize(PasLegende, 20)),
                         Qt::AlignLeft | Qt::AlignTop, entrees[k].texte);
    }
    painter.restore();
}

QImage ImageScene3D(const Scene3D &scene, const Camera3D &camera, QSize taille,
                    const FormatSettings &f)
{
    QImage image(taille, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, and the scene need not cover them all.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(PoliceInitiale());
    DessineScene3D(painter, scene, camera, taille);
    DessineLegende3D(painter, scene.bande, f, QPoint(10, taille.height() - 24));
    return image;
}

} // namespace talvex
