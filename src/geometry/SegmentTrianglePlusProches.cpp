/*
 * Finds where a segment meets a triangle, or failing that their closest pair. Signed heights of
 * the two ends over the triangle's plane decide between a miss, a single crossing and a segment
 * lying in the plane. SegmentTrianglePlusProches tries that meeting first, then compares the
 * segment's ends and the triangle's edges.
 */
#include "geometry/SegmentTrianglePlusProches.h"

#include "geometry/PointTrianglePlusProche.h"
#include "geometry/SegmentsPlusProches.h"

#include <algorithm>

namespace talvex
{

namespace
{

// The positions on a segment lying in the triangle's plane that are inside the triangle:
// on the inner side of each edge, a linear condition in s.
std::optional<double> TraverseeCoplanaire(Vecteur3 p0, Vecteur3 d, const TriangleFace &t,
                                          Vecteur3 n)
{
    // Each edge requires f0 + s f1 >= 0 and narrows [debut, fin]: f0 = -2 and f1 = 8 raise debut
    // to 0.25. A segment parallel to an edge either passes whole or misses.
    double debut = 0;
    double fin = 1;
    const Vecteur3 coins[] = {t.a, t.b, t.c, t.a};
    for (int k = 0; k < 3; ++k) {
        const Vecteur3 arete = coins[k + 1] - coins[k];
        const double f0 = Scalaire(n, Vectoriel(arete, p0 - coins[k]));
        const double f1 = Scalaire(n, Vectoriel(arete, d));
        if (f1 > 0)
            debut = std::max(debut, -f0 / f1);
        else if (f1 < 0)
            fin = std::min(fin, -f0 / f1);
        else if (f0 < 0)
            return std::nullopt;
    }
    if (debut > fin)
        return std::nullopt;
    return debut;
}

bool DansTriangle(Vecteur3 x, const TriangleFace &t, Vecteur3 n)
{
    return Scalaire(n, Vectoriel(t.b - t.a, x - t.a)) >= 0 &&
           Scalaire(n, Vectoriel(t.c - t.b, x - t.b)) >= 0 &&
           Scalaire(n, Vectoriel(t.a - t.c, x - t.c)) >= 0;
}

} // namespace

std::optional<double> TraverseeSegmentTriangle(Vecteur3 p0, Vecteur3 p1, const TriangleFace &t)
{
    const Vecteur3 n = t.normale();
    if (Norme2(n) == 0)
        return std::nullopt;
    const double h0 = Scalaire(n, p0 - t.a);
    const double h1 = Scalaire(n, p1 - t.a);
    if ((h0 > 0 && h1 > 0) || (h0 < 0 && h1 < 0))
        return std::nullopt;
    if (h0 == 0 && h1 == 0)
        return TraverseeCoplanaire(p0, p1 - p0, t, n);
    // Heights of equal sign and two zeros were dealt with above, so the divisor is not 0. Heights
    // 3 and -1 cross at 3 / 4 = 0.75.
    const double s = h0 / (h0 - h1);
    if (!DansTriangle(p0 + s * (p1 - p0), t, n))
        return std::nullopt;
    return s;
}

ContactSegmentTriangle SegmentTrianglePlusProches(Vecteur3 p0, Vecteur3 p1, const TriangleFace &t)
{
    // The crossing must come first: a segment through the inside can have both ends and all edges
    // at a distance, so the candidates below would miss the contact.
    if (const auto s = TraverseeSegmentTriangle(p0, p1, t)) {
        const Vecteur3 x = p0 + *s * (p1 - p0);
        return {*s, x, 0};
    }
    // The negative distance means no candidate yet, so the first one offered is taken.
    ContactSegmentTriangle meilleur{0, {}, -1};
    auto retient = [&meilleur](double s, Vecteur3 pointSegment, Vecteur3 pointTriangle) {
        const double d2 = Norme2(pointSegment - pointTriangle);
        if (meilleur.distance2 < 0 || d2 < meilleur.distance2 ||
            (d2 == meilleur.distance2 && s < meilleur.s))
            meilleur = {s, pointTriangle, d2};
    };
    // PointTrianglePlusProche needs a triangle with an area; a flat one is measured by its edges
    // alone.
    const bool plein = Norme2(t.normale()) > 0;
    if (plein)
        retient(0, p0, PointTrianglePlusProche(p0, t));
    const Vecteur3 coins[] = {t.a, t.b, t.c, t.a};
    for (int k = 0; k < 3; ++k) {
        const PaireProche paire = SegmentsPlusProches(p0, p1, coins[k], coins[k + 1]);
        retient(paire.s, p0 + paire.s * (p1 - p0), coins[k] + paire.u * (coins[k + 1] - coins[k]));
    }
    if (plein)
        retient(1, p1, PointTrianglePlusProche(p1, t));
    return meilleur;
}

} // namespace talvex
