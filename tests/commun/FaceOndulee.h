#pragma once

#include "scene3d/Scene3D.h"

#include <cmath>

namespace talvex::essai
{

// A waved face of 2 (cote - 1)^2 triangles in the three bands' colours, 30 m from the
// station: a scan's size without reading one.
inline Scene3D FaceOndulee(int cote)
{
    Scene3D s;
    auto p = [](int a, int b) {
        return Vecteur3{30 + 0.3 * std::sin(a * 0.1) * std::cos(b * 0.13), a * 0.1, b * 0.05};
    };
    for (int i = 0; i < cote - 1; ++i)
        for (int j = 0; j < cote - 1; ++j) {
            const Couleur c = (i + j) % 3 == 0 ? clRed : (i + j) % 3 == 1 ? clGreen : clBlue;
            s.triangles.push_back({p(i, j), p(i + 1, j), p(i + 1, j + 1), c, 3});
            s.triangles.push_back({p(i, j), p(i + 1, j + 1), p(i, j + 1), c, 3});
            s.etendue.ajoute(p(i, j));
        }
    return s;
}

} // namespace talvex::essai
