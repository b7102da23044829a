#pragma once

#include "scene3d/Scene3D.h"

#include <QString>

#include <utility>
#include <vector>

namespace talvex
{

// The scene's lines as the exchange formats hold them: one group per kind and colour, named
// for the layer a viewer lists, each line cut into its segments.
struct GroupeLignes3D {
    QString nom;
    Couleur couleur = clBlack;
    std::vector<std::pair<Vecteur3, Vecteur3>> segments;
};

std::vector<GroupeLignes3D> GroupesLignes3D(const Scene3D &scene);

// The $00BBGGRR colour's red, green and blue, 0 to 255.
struct Rvb {
    int r = 0;
    int v = 0;
    int b = 0;
};
Rvb RvbDe(Couleur c);

} // namespace talvex
