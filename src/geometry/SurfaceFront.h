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
// The plane of a triangle: unit normal and offset (n . p = decalage on the plane); a zero
// normal for a degenerate triangle.
struct PlanTriangle {
    Vecteur3 normale;
    double decalage = 0;
};

class SurfaceFront
{
public:
    explicit SurfaceFront(std::vector<TriangleFace> triangles);

    const std::vector<TriangleFace> &triangles() const { return triangles_; }
    bool vide() const { return triangles_.empty(); }

    // Calls visite(triangle, plan) for the triangles held by every leaf box whose squared
    // distance to `zone` is at most `borne2`, nearer boxes first. `borne2` is read again
    // at each box, so a search can narrow it as it finds nearer pieces.
    template <typename Visite>
    void parcours(const Boite &zone, const double &borne2, Visite visite) const;

private:
    struct Noeud {
        Boite boite;
        int premier = 0; // into ordre_ for a leaf; the first child for an inner box
        int nombre = 0;  // triangles of a leaf, 0 for an inner box (children premier, premier + 1)
    };

    Boite construit(int indice, int debut, int fin, const std::vector<Vecteur3> &centres);

    std::vector<TriangleFace> triangles_;
    std::vector<PlanTriangle> plans_;
    std::vector<int> ordre_; // triangle indices, each leaf's a run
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
            for (int k = n.premier; k < n.premier + n.nombre; ++k) {
                const auto t = static_cast<size_t>(ordre_[static_cast<size_t>(k)]);
                visite(triangles_[t], plans_[t]);
            }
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
