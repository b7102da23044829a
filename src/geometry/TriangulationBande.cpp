/*
 * Joins two face lines into a strip of triangles, advancing greedily along whichever side gives
 * the shorter new edge.
 */
#include "geometry/TriangulationBande.h"

namespace talvex
{

void TriangulationBande(const std::vector<Vecteur3> &sommets, int debut, int n, int m,
                        std::vector<SommetsTriangle> &triangles)
{
    auto s = [&sommets](int k) { return sommets[static_cast<size_t>(k)]; };
    int i = debut;          // on p
    int j = debut + n;      // on q
    const int finP = j - 1; // p's last point
    const int finQ = j + m - 1;
    while (i < finP || j < finQ) {
        // The end tests come first so that neither s(j + 1) nor s(i + 1) is read past its own
        // line.
        const bool avanceP =
            j >= finQ || (i < finP && Norme2(s(i + 1) - s(j)) <= Norme2(s(i) - s(j + 1)));
        if (avanceP) {
            triangles.push_back({i, i + 1, j});
            ++i;
        } else {
            triangles.push_back({i, j, j + 1});
            ++j;
        }
    }
}

} // namespace talvex
