#include "geometry/TriangulationBande.h"

namespace talvex
{

void TriangulationBande(const PolyligneFront &p, const PolyligneFront &q,
                        std::vector<TriangleFace> &triangles)
{
    auto sp = [&p](int i) { return p.sommets[static_cast<size_t>(i)]; };
    auto sq = [&q](int j) { return q.sommets[static_cast<size_t>(j)]; };
    int i = 0;
    int j = 0;
    while (i + 1 < p.nombre || j + 1 < q.nombre) {
        const bool avanceP =
            j + 1 >= q.nombre ||
            (i + 1 < p.nombre && Norme2(sp(i + 1) - sq(j)) <= Norme2(sp(i) - sq(j + 1)));
        if (avanceP) {
            triangles.push_back({sp(i), sp(i + 1), sq(j)});
            ++i;
        } else {
            triangles.push_back({sp(i), sq(j), sq(j + 1)});
            ++j;
        }
    }
}

} // namespace talvex
