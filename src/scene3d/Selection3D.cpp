/*
 * Finds what lies under a pixel of the view. Holes are sought on the screen, by projecting their
 * lines and measuring distances in pixels, so one hidden behind the face can be named too. The
 * face is sought in space, by a ray through the pixel, either against every triangle or through
 * the tree.
 */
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
    // Clamped so that beyond an end the distance is to that end: from (13, 4) to the segment (0,
    // 0)-(10, 0), t goes from 1.3 to 1 and the distance is 5. A segment seen end-on counts as its
    // first point.
    const double t = l2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / l2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

bool LigneDeTrou(const Ligne3D &l)
{
    return l.indexProfil != 0;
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
            // A piece at exactly the tolerance still counts, and at equal distance the later line
            // wins.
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
        if (const auto d = IntersectionRayon(r, t); d && *d < plusProche) {
            plusProche = *d;
            trouve = PointFace3D{r.origine + *d * r.direction, t.distance};
        }
    return trouve;
}

std::optional<PointFace3D> PointFaceSous(const ArbreFace3D &arbre, const Camera3D &camera,
                                         int largeur, int hauteur, QPointF pixel)
{
    const Rayon3D r = camera.rayon(pixel, largeur, hauteur);
    const auto touche = arbre.premiere(r);
    if (!touche)
        return std::nullopt;
    // The index refers to the scene's triangles, so their order must still be the one the tree was
    // built on.
    return PointFace3D{r.origine + touche->distance * r.direction,
                       arbre.scene().triangles[touche->triangle].distance};
}

} // namespace talvex
