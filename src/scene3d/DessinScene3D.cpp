#include "scene3d/DessinScene3D.h"

#include "scene3d/Eclairage3D.h"
#include "views/CouleurCarte.h"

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
// The legend's squares stand this far above the bottom edge.
constexpr int HautLegende = 26;
constexpr int GaucheLegende = 10;
// A label is written from a little left of and above its point.
constexpr int DecalageEtiquetteX = 4;
constexpr int DecalageEtiquetteY = 14;

struct Primitive {
    double profondeur = 0;
    std::array<QPoint, 3> points;
    bool segment = false;
    Couleur couleur = clBlack;
    int largeur = 0;
};

Couleur Ombre(Couleur couleur, double eclairement)
{
    auto canal = [&](int decalage) {
        const auto v = static_cast<double>((couleur >> decalage) & 0xFF);
        return static_cast<Couleur>(std::lround(v * eclairement)) << decalage;
    };
    return canal(0) | canal(8) | canal(16);
}

class Projection
{
public:
    Projection(const Camera3D &camera, const Canvas &canvas)
        : camera_(camera), largeur_(canvas.Width()), hauteur_(canvas.Height())
    {
    }
    std::optional<PointEcran> operator()(Vecteur3 p) const
    {
        return camera_.projette(p, largeur_, hauteur_);
    }

private:
    const Camera3D &camera_;
    int largeur_;
    int hauteur_;
};

void AjouteTriangles(std::vector<Primitive> &primitives, const Scene3D &scene,
                     const Camera3D &camera, const Projection &projette)
{
    const Vecteur3 oeil = camera.oeil();
    for (const Triangle3D &t : scene.triangles) {
        const auto a = projette(t.a);
        const auto b = projette(t.b);
        const auto c = projette(t.c);
        if (!a || !b || !c)
            continue;
        const double e =
            Eclairement(Vectoriel(t.b - t.a, t.c - t.a), oeil - (1.0 / 3) * (t.a + t.b + t.c));
        primitives.push_back({(a->profondeur + b->profondeur + c->profondeur) / 3,
                              {a->pixel.toPoint(), b->pixel.toPoint(), c->pixel.toPoint()},
                              false,
                              Ombre(t.couleur, e),
                              0});
    }
}

void AjouteSegment(std::vector<Primitive> &primitives, const Projection &projette, Vecteur3 debut,
                   Vecteur3 fin, const Ligne3D &l)
{
    const auto a = projette(debut);
    const auto b = projette(fin);
    // Where lines overlap (a charge on its hole) the wider one stays on top.
    if (a && b)
        primitives.push_back({(a->profondeur + b->profondeur) / 2 - AvanceLignes - 0.01 * l.largeur,
                              {a->pixel.toPoint(), b->pixel.toPoint(), QPoint()},
                              true,
                              l.couleur,
                              l.largeur});
}

void AjouteLignes(std::vector<Primitive> &primitives, const Scene3D &scene,
                  const Projection &projette)
{
    for (const Ligne3D &l : scene.lignes)
        for (size_t k = 1; k < l.points.size(); ++k) {
            const Vecteur3 a = l.points[k - 1];
            const Vecteur3 ab = l.points[k] - a;
            const int pieces =
                std::clamp(static_cast<int>(std::ceil(std::sqrt(Norme2(ab)) / PasLignes)), 1, 4096);
            for (int i = 0; i < pieces; ++i)
                AjouteSegment(primitives, projette, a + (double(i) / pieces) * ab,
                              a + (double(i + 1) / pieces) * ab, l);
        }
}

void Dessine(Canvas &canvas, const Primitive &p)
{
    if (!p.segment) {
        canvas.Polygon({p.points.begin(), p.points.end()}, p.couleur);
        return;
    }
    canvas.PenColor(p.couleur);
    canvas.PenWidth(p.largeur);
    canvas.MoveTo(p.points[0].x(), p.points[0].y());
    canvas.LineTo(p.points[1].x(), p.points[1].y());
}

void DessineEtiquettes(Canvas &canvas, const Scene3D &scene, const Projection &projette)
{
    for (const Etiquette3D &e : scene.etiquettes)
        if (const auto p = projette(e.position)) {
            canvas.FontColor(e.couleur);
            const QPoint pixel = p->pixel.toPoint();
            canvas.TextOut(pixel.x() - DecalageEtiquetteX, pixel.y() - DecalageEtiquetteY, e.texte);
        }
}

} // namespace

void DessineScene3D(Canvas &canvas, const Scene3D &scene, const Camera3D &camera,
                    const FormatSettings &f)
{
    canvas.FillRect(0, 0, canvas.Width(), canvas.Height());
    const Projection projette(camera, canvas);
    std::vector<Primitive> primitives;
    primitives.reserve(scene.triangles.size() + scene.lignes.size() * 4);
    AjouteTriangles(primitives, scene, camera, projette);
    AjouteLignes(primitives, scene, projette);
    // Farthest first; at equal depth in the scene's order, the same picture every time.
    std::stable_sort(
        primitives.begin(), primitives.end(),
        [](const Primitive &u, const Primitive &v) { return u.profondeur > v.profondeur; });
    for (const Primitive &p : primitives)
        Dessine(canvas, p);
    DessineSurimpression3D(canvas, scene, camera, f);
}

void DessineSurimpression3D(Canvas &canvas, const Scene3D &scene, const Camera3D &camera,
                            const FormatSettings &f)
{
    DessineEtiquettes(canvas, scene, Projection(camera, canvas));
    canvas.FontColor(clBlack);
    const QPoint legende(GaucheLegende, canvas.Height() - HautLegende);
    if (scene.retards)
        DessineLegendeRetards(canvas, *scene.retards, f, legende);
    else
        DessineLegendeCarte(canvas, scene.bande, f, legende);
}

Camera3D CameraDemandee(const Scene3D &scene, std::optional<double> azimut,
                        std::optional<double> site)
{
    Camera3D camera = Camera3D::DepuisStation(scene);
    if (azimut)
        camera.azimut = *azimut;
    if (site)
        camera.site = *site;
    return camera;
}

} // namespace talvex
