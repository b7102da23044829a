#include "scene3d/Selection3D.h"

#include <cmath>
#include <limits>

namespace talvex
{

namespace
{

double DistanceSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double l2 = QPointF::dotProduct(ab, ab);
    const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / l2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

bool LigneDeTrou(const Ligne3D &l)
{
    return l.indexProfil != 0;
}

// Möller-Trumbore: the distance along the ray to the triangle, or none.
std::optional<double> Intersection(const Rayon3D &r, const Triangle3D &t)
{
    const Vecteur3 e1 = t.b - t.a;
    const Vecteur3 e2 = t.c - t.a;
    const Vecteur3 p = Vectoriel(r.direction, e2);
    const double det = Scalaire(e1, p);
    if (std::abs(det) < 1e-12)
        return std::nullopt;
    const Vecteur3 s = r.origine - t.a;
    const double u = Scalaire(s, p) / det;
    if (u < 0 || u > 1)
        return std::nullopt;
    const Vecteur3 q = Vectoriel(s, e1);
    const double v = Scalaire(r.direction, q) / det;
    if (v < 0 || u + v > 1)
        return std::nullopt;
    const double d = Scalaire(e2, q) / det;
    return d > 0 ? std::optional<double>(d) : std::nullopt;
}

} // namespace

int TrouSous(const Scene3D &scene, const Camera3D &camera, int largeur, int hauteur, QPointF pixel)
{
    int trou = 0;
    double meilleure = TolerancePixels;
    for (const Ligne3D &l : scene.lignes) {
        if (!LigneDeTrou(l))
            continue;
        for (size_t k = 1; k < l.points.size(); ++k) {
            const auto a = camera.projette(l.points[k - 1], largeur, hauteur);
            const auto b = camera.projette(l.points[k], largeur, hauteur);
            if (!a || !b)
                continue;
            const double d = DistanceSegment(pixel, a->pixel, b->pixel);
            if (d <= meilleure) {
                meilleure = d;
                trou = l.indexProfil;
            }
        }
    }
    return trou;
}

std::optional<PointFace3D> PointFaceSous(const Scene3D &scene, const Camera3D &camera, int largeur,
                                         int hauteur, QPointF pixel)
{
    const Rayon3D r = camera.rayon(pixel, largeur, hauteur);
    double plusProche = std::numeric_limits<double>::infinity();
    std::optional<PointFace3D> trouve;
    for (const Triangle3D &t : scene.triangles)
        if (const auto d = Intersection(r, t); d && *d < plusProche) {
            plusProche = *d;
            trouve = PointFace3D{r.origine + *d * r.direction, t.distance};
        }
    return trouve;
}

} // namespace talvex
