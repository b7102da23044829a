#pragma once

#include "geometry/Boite.h"
#include "scene3d/Camera3D.h"
#include "scene3d/Scene3D.h"

#include <memory>
#include <optional>
#include <vector>

namespace talvex
{

// The distance along `r` to the triangle, or none (Möller-Trumbore).
std::optional<double> IntersectionRayon(const Rayon3D &r, const Triangle3D &t);

// Where a ray first meets the face: the distance along it and the triangle met.
struct ToucheFace3D {
    double distance = 0;
    size_t triangle = 0; // into the scene's triangles
};

// A tree of boxes over the face's triangles, so that the point under the mouse costs a
// logarithm of the face rather than a pass over a scan of a million triangles. Built once
// per scene (about a quarter of a second at a million triangles, so away from the interface);
// it keeps the scene it was built from.
class ArbreFace3D
{
public:
    explicit ArbreFace3D(std::shared_ptr<const Scene3D> scene);

    const Scene3D &scene() const { return *scene_; }
    // The nearest triangle the ray meets; of two at the same distance, the first in the scene,
    // as a pass over them all would find.
    std::optional<ToucheFace3D> premiere(const Rayon3D &r) const;

private:
    struct Noeud {
        Boite boite;
        int premier = 0; // into ordre_ for a leaf; the first child for an inner box
        int nombre = 0;  // triangles of a leaf, 0 for an inner box (children premier, premier + 1)
    };

    void construit(int indice, int debut, int fin, const std::vector<Vecteur3> &centres);

    std::shared_ptr<const Scene3D> scene_;
    std::vector<int> ordre_; // the triangles, leaf after leaf
    std::vector<Noeud> noeuds_;
};

} // namespace talvex
