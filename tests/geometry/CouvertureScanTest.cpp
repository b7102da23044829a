#include "geometry/CouvertureScan.h"

#include <gtest/gtest.h>

using namespace talvex;

// A 2 m square in the plane x = 10, its two triangles sharing the diagonal, and segments long
// enough to be searched in many pieces, meeting it in any of them or not at all.
TEST(SegmentCoupeSurface, OuQueLeSegmentLaRencontre)
{
    const SurfaceFront carre({{10, -1, -1}, {10, 1, -1}, {10, 1, 1}, {10, -1, 1}},
                             {{0, 1, 2}, {0, 2, 3}}, {2});
    struct Cas {
        const char *nom;
        Vecteur3 a, b;
        bool coupe;
    };
    const Cas cas[] = {
        {"en biais, par la diagonale", {0, -5, 0}, {20, 5, 0}, true},
        {"dans le premier morceau", {9.5, 0.5, 0.5}, {40, 0.5, 0.5}, true},
        {"finit sur la face", {-20, 0.5, -0.5}, {10, 0.5, -0.5}, true},
        {"part de la face", {10, -0.5, 0.5}, {30, -0.5, 0.5}, true},
        {"s'arrête avant", {-20, 0, 0.5}, {9.99, 0, 0.5}, false},
        {"passe à côté", {0, 3, 0}, {20, 3, 0}, false},
        {"au-dessus", {0, 0, 1.01}, {20, 0, 1.01}, false},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(SegmentCoupeSurface(c.a, c.b, carre), c.coupe) << c.nom;
        EXPECT_EQ(SegmentCoupeSurface(c.b, c.a, carre), c.coupe) << c.nom << ", à rebours";
    }
}
