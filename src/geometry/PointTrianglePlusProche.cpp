/*
 * Tests the corner and edge regions in turn and returns at the first match; what remains projects
 * inside the triangle. The scalar products d1 to d6 are shared by these tests, so their order
 * matters.
 */
#include "geometry/PointTrianglePlusProche.h"

namespace talvex
{

Vecteur3 PointTrianglePlusProche(Vecteur3 p, const TriangleFace &t)
{
    const Vecteur3 ab = t.b - t.a;
    const Vecteur3 ac = t.c - t.a;
    const Vecteur3 ap = p - t.a;
    const double d1 = Scalaire(ab, ap);
    const double d2 = Scalaire(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return t.a;
    const Vecteur3 bp = p - t.b;
    const double d3 = Scalaire(ab, bp);
    const double d4 = Scalaire(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return t.b;
    const double vc = d1 * d4 - d3 * d2;
    // The quotient is the position along ab: with ab 4 m long and p level with its first metre, d1
    // = 4 and d3 = -12 give 4 / 16 = 0.25.
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return t.a + (d1 / (d1 - d3)) * ab;
    const Vecteur3 cp = p - t.c;
    const double d5 = Scalaire(ab, cp);
    const double d6 = Scalaire(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return t.c;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return t.a + (d2 / (d2 - d6)) * ac;
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return t.b + ((d4 - d3) / ((d4 - d3) + (d5 - d6))) * (t.c - t.b);
    const double somme = va + vb + vc;
    return t.a + (vb / somme) * ab + (vc / somme) * ac;
}

} // namespace talvex
