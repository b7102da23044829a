#pragma once

#include "geometry/Boite.h"
#include "geometry/TriangleFace.h"
#include "model/Releve.h"

#include <vector>

namespace talvex
{

// The face of a front as a surface: the strips between the face lines of consecutive
// profiles, triangulated, with a tree of boxes over the triangles so that a search for
// the nearest piece looks only at the pieces that may be near.
class SurfaceFront
{
public:
    explicit SurfaceFront(std::vector<TriangleFace> triangles);

    // The triangles in the order the search keeps them (nearby ones together).
    const std::vector<TriangleFace> &triangles() const { return triangles_; }
    bool vide() const { return triangles_.empty(); }

    // Calls visite(triangle) for the triangles whose box, and the leaf box holding it,
    // are within squared distance `borne2` of `zone`, nearer leaves first. `borne2` is read again
    // at each box, so a search can narrow it as it finds nearer pieces.
    template <typename Visite>
    void parcours(const Boite &zone, const double &borne2, Visite visite) const;

private:
    struct Noeud {
        Boite boite;
        int premier = 0; // into triangles_ for a leaf; the first child for an inner box
        int nombre = 0;  // triangles of a leaf, 0 for an inner box (children premier, premier + 1)
    };

    Boite construit(int indice, int debut, int fin);

    // In leaf order, each leaf's triangles one run; each triangle's box beside it, so that
    // a search skips a triangle before the exact test.
    std::vector<TriangleFace> triangles_;
    std::vector<Boite> boites_;
    std::vector<Noeud> noeuds_;
};

// The face surface of front `numeroFront`: for every two consecutive profiles of the front
// in profile order that have face points, their strip; a front with one such profile is
// its face line alone.
SurfaceFront SurfaceDuFront(const TReleve &releve, int numeroFront);

template <typename Visite>
void SurfaceFront::parcours(const Boite &zone, const double &borne2, Visite visite) const
{
    if (noeuds_.empty())
        return;
    int pile[64];
    int hauteur = 0;
    pile[hauteur++] = 0;
    while (hauteur > 0) {
        const Noeud &n = noeuds_[static_cast<size_t>(pile[--hauteur])];
        if (Distance2(zone, n.boite) > borne2)
            continue;
        if (n.nombre > 0) {
            for (auto k = static_cast<size_t>(n.premier);
                 k < static_cast<size_t>(n.premier + n.nombre); ++k)
                if (Distance2(zone, boites_[k]) <= borne2)
                    visite(triangles_[k]);
            continue;
        }
        const double gauche = Distance2(zone, noeuds_[static_cast<size_t>(n.premier)].boite);
        const double droite = Distance2(zone, noeuds_[static_cast<size_t>(n.premier + 1)].boite);
        // The nearer child goes on top, to be searched first.
        pile[hauteur++] = gauche <= droite ? n.premier + 1 : n.premier;
        pile[hauteur++] = gauche <= droite ? n.premier : n.premier + 1;
    }
}

} // namespace talvex
