#pragma once

#include "geometry/Boite.h"
#include "geometry/BoiteCompacte.h"
#include "geometry/TriangleFace.h"
#include "geometry/TriangulationBande.h"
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
    // `triangles` index `sommets`; they come strip by strip, each strip's run ending at the
    // next of `finsBandes`, its triangles in order down the face.
    SurfaceFront(std::vector<Vecteur3> sommets, std::vector<SommetsTriangle> triangles,
                 const std::vector<int> &finsBandes);

    // The triangles, strip by strip.
    std::vector<TriangleFace> triangles() const;
    // Triangle `indice` of those, as the searches give it.
    TriangleFace triangle(int indice) const
    {
        return triangle(triangles_[static_cast<size_t>(indice)]);
    }
    bool vide() const { return triangles_.empty(); }
    size_t nombreTriangles() const { return triangles_.size(); }
    // The box of the whole surface; empty (inverted) for an empty one.
    Boite etendue() const { return noeuds_.empty() ? Boite{} : noeuds_.front().boite; }

    // Calls visite(triangle) for the triangles whose box, and the leaf box holding it,
    // are within squared distance `borne2` of `zone`, nearer leaves first. `borne2` is read again
    // at each box, so a search can narrow it as it finds nearer pieces.
    template <typename Visite>
    void parcours(const Boite &zone, const double &borne2, Visite visite) const
    {
        parcoursIndexe(zone, borne2, [&visite](int, const TriangleFace &t) { visite(t); });
    }
    // The same, with each triangle's index among the surface's: a search in several boxes
    // can then try each triangle once.
    template <typename Visite>
    void parcoursIndexe(const Boite &zone, const double &borne2, Visite visite) const
    {
        parcoursBorne([&zone](const Boite &b) { return Distance2(zone, b); }, borne2, visite);
    }
    // The same for any shape, `distance2(boite)` giving a lower bound of its squared distance
    // to what a box holds: a long slanting segment is bounded far better than by its box.
    template <typename Distance, typename Visite>
    void parcoursBorne(Distance distance2, const double &borne2, Visite visite) const;

private:
    struct Noeud {
        Boite boite;
        int premier = 0; // into triangles_ for a leaf; the first child for an inner box
        int nombre = 0;  // triangles of a leaf, 0 for an inner box (children premier, premier + 1)
    };

    TriangleFace triangle(SommetsTriangle s) const
    {
        return {sommets_[static_cast<size_t>(s.a)], sommets_[static_cast<size_t>(s.b)],
                sommets_[static_cast<size_t>(s.c)]};
    }
    std::vector<Noeud> Feuilles(const std::vector<int> &finsBandes) const;
    Boite construit(std::vector<Noeud> &feuilles, int indice, int debut, int fin);

    // The surface is rebuilt on every check, so it is kept small and quick to build: each
    // point once, the triangles as indices, each leaf a run of a few consecutive triangles of
    // a strip (which lie side by side down the face), the tree built over the leaves alone.
    std::vector<Vecteur3> sommets_;
    std::vector<SommetsTriangle> triangles_;
    // Of each triangle, which every search tests before its corners.
    std::vector<BoiteCompacte> boites_;
    std::vector<Noeud> noeuds_;
};

// The face surface of front `numeroFront`: for every two consecutive profiles of the front
// in profile order that have face points, their strip; a front with one such profile is
// its face line alone.
SurfaceFront SurfaceDuFront(const TReleve &releve, int numeroFront);

template <typename Distance, typename Visite>
void SurfaceFront::parcoursBorne(Distance distance2, const double &borne2, Visite visite) const
{
    if (noeuds_.empty())
        return;
    // Each box with its distance, reckoned once when its parent is opened: the bound may have
    // narrowed since, so it is compared again when the box is taken.
    struct Ouvert {
        int noeud;
        double distance2;
    };
    Ouvert pile[64];
    int hauteur = 0;
    pile[hauteur++] = {0, distance2(noeuds_.front().boite)};
    while (hauteur > 0) {
        const Ouvert o = pile[--hauteur];
        if (o.distance2 > borne2)
            continue;
        const Noeud &n = noeuds_[static_cast<size_t>(o.noeud)];
        if (n.nombre > 0) {
            for (auto k = static_cast<size_t>(n.premier);
                 k < static_cast<size_t>(n.premier + n.nombre); ++k) {
                // Each triangle's box before the exact test, which costs far more.
                if (distance2(boites_[k].boite()) <= borne2)
                    visite(static_cast<int>(k), triangle(triangles_[k]));
            }
            continue;
        }
        const Ouvert gauche{n.premier, distance2(noeuds_[static_cast<size_t>(n.premier)].boite)};
        const Ouvert droite{n.premier + 1,
                            distance2(noeuds_[static_cast<size_t>(n.premier + 1)].boite)};
        // The nearer child goes on top, to be searched first.
        pile[hauteur++] = gauche.distance2 <= droite.distance2 ? droite : gauche;
        pile[hauteur++] = gauche.distance2 <= droite.distance2 ? gauche : droite;
    }
}

} // namespace talvex
