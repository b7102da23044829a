#include "scene3d/ArbreFace3D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace talvex
{

namespace
{

// Few triangles a leaf: the exact test is cheap, the boxes tight.
constexpr int TrianglesParFeuille = 4;

double Composante(Vecteur3 v, int axe)
{
    return axe == 0 ? v.x : axe == 1 ? v.y : v.z;
}

// Where the ray enters `b`, or none when it misses it or meets it only beyond `loin`.
std::optional<double> EntreeBoite(const Rayon3D &r, const Vecteur3 &inverse, const Boite &b,
                                  double loin)
{
    double entree = 0;
    double sortie = loin;
    for (int axe = 0; axe < 3; ++axe) {
        const double o = Composante(r.origine, axe);
        const double inv = Composante(inverse, axe);
        double t1 = (Composante(b.bas, axe) - o) * inv;
        double t2 = (Composante(b.haut, axe) - o) * inv;
        if (t1 > t2)
            std::swap(t1, t2);
        // A ray parallel to a slab gives nan when it starts on its side: keep the bounds.
        if (!std::isnan(t1))
            entree = std::max(entree, t1);
        if (!std::isnan(t2))
            sortie = std::min(sortie, t2);
        if (entree > sortie)
            return std::nullopt;
    }
    return entree;
}

Boite BoiteTriangle(const Triangle3D &t)
{
    Boite b;
    b.ajoute(t.a);
    b.ajoute(t.b);
    b.ajoute(t.c);
    return b;
}

} // namespace

std::optional<double> IntersectionRayon(const Rayon3D &r, const Triangle3D &t)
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

ArbreFace3D::ArbreFace3D(std::shared_ptr<const Scene3D> scene) : scene_(std::move(scene))
{
    const std::vector<Triangle3D> &triangles = scene_->triangles;
    if (triangles.empty())
        return;
    ordre_.resize(triangles.size());
    std::iota(ordre_.begin(), ordre_.end(), 0);
    std::vector<Vecteur3> centres;
    centres.reserve(triangles.size());
    for (const Triangle3D &t : triangles)
        centres.push_back((1.0 / 3) * (t.a + t.b + t.c));
    // Halving leaves at least TrianglesParFeuille / 2 triangles a leaf: at most
    // 2n / TrianglesParFeuille leaves, twice as many boxes.
    noeuds_.reserve(4 * triangles.size() / TrianglesParFeuille + 1);
    noeuds_.emplace_back();
    construit(0, 0, static_cast<int>(triangles.size()), centres);
}

// Splits the triangles at the median of their centres along the widest side of the centres'
// box, so that the tree is balanced whatever the face.
void ArbreFace3D::construit(int indice, int debut, int fin, const std::vector<Vecteur3> &centres)
{
    Boite boite;
    Boite boiteCentres;
    for (int k = debut; k < fin; ++k) {
        const auto i = static_cast<size_t>(ordre_[static_cast<size_t>(k)]);
        boite.ajoute(BoiteTriangle(scene_->triangles[i]));
        boiteCentres.ajoute(centres[i]);
    }
    // A hair wider than the triangles, so that rounding never loses a hit on an edge.
    const Vecteur3 marge{1e-9, 1e-9, 1e-9};
    noeuds_[static_cast<size_t>(indice)].boite = {boite.bas - marge, boite.haut + marge};
    if (fin - debut <= TrianglesParFeuille) {
        noeuds_[static_cast<size_t>(indice)].premier = debut;
        noeuds_[static_cast<size_t>(indice)].nombre = fin - debut;
        return;
    }
    const Vecteur3 cote = boiteCentres.haut - boiteCentres.bas;
    const int axe = cote.x >= cote.y && cote.x >= cote.z ? 0 : cote.y >= cote.z ? 1 : 2;
    const int milieu = debut + (fin - debut) / 2;
    std::nth_element(ordre_.begin() + debut, ordre_.begin() + milieu, ordre_.begin() + fin,
                     [&centres, axe](int u, int v) {
                         return Composante(centres[static_cast<size_t>(u)], axe) <
                                Composante(centres[static_cast<size_t>(v)], axe);
                     });
    const auto enfants = static_cast<int>(noeuds_.size());
    noeuds_[static_cast<size_t>(indice)].premier = enfants;
    noeuds_.emplace_back();
    noeuds_.emplace_back();
    construit(enfants, debut, milieu, centres);
    construit(enfants + 1, milieu, fin, centres);
}

std::optional<ToucheFace3D> ArbreFace3D::premiere(const Rayon3D &r) const
{
    if (noeuds_.empty())
        return std::nullopt;
    const Vecteur3 inverse{1 / r.direction.x, 1 / r.direction.y, 1 / r.direction.z};
    std::optional<ToucheFace3D> touche;
    double loin = std::numeric_limits<double>::infinity();
    // A balanced tree over any face a survey holds stays far below this depth.
    struct Attente {
        int noeud;
        double entree;
    };
    Attente pile[128];
    int hauteur = 0;
    if (!EntreeBoite(r, inverse, noeuds_[0].boite, loin))
        return std::nullopt;
    pile[hauteur++] = {0, 0};
    while (hauteur > 0) {
        const Attente a = pile[--hauteur];
        // Ties go to the first triangle, so a box met at the distance found still counts.
        if (a.entree > loin)
            continue;
        const Noeud &n = noeuds_[static_cast<size_t>(a.noeud)];
        if (n.nombre > 0) {
            for (int k = n.premier; k < n.premier + n.nombre; ++k) {
                const auto i = static_cast<size_t>(ordre_[static_cast<size_t>(k)]);
                const auto d = IntersectionRayon(r, scene_->triangles[i]);
                if (d && (*d < loin || (*d == loin && i < touche->triangle))) {
                    loin = *d;
                    touche = ToucheFace3D{*d, i};
                }
            }
            continue;
        }
        const auto g = EntreeBoite(r, inverse, noeuds_[static_cast<size_t>(n.premier)].boite, loin);
        const auto dr =
            EntreeBoite(r, inverse, noeuds_[static_cast<size_t>(n.premier + 1)].boite, loin);
        // The nearer child goes on top, to be searched first.
        const bool gaucheDabord = g && (!dr || *g <= *dr);
        if (gaucheDabord && dr)
            pile[hauteur++] = {n.premier + 1, *dr};
        if (g)
            pile[hauteur++] = {n.premier, *g};
        if (!gaucheDabord && dr)
            pile[hauteur++] = {n.premier + 1, *dr};
    }
    return touche;
}

} // namespace talvex
