#include "geometry/CouvertureScan.h"

#include "model/Parcours.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

constexpr double PasNiveaux = 0.5;
constexpr int NiveauxMaximaux = 400;
// Past this length (a wild survey's), a segment is searched whole.
constexpr double LongueurMaximaleDecoupee = 1e4;

// Möller and Trumbore's test, a little lenient at the edges so that a line through an edge
// shared by two triangles meets one of them.
bool Coupe(Vecteur3 a, Vecteur3 direction, const TriangleFace &t)
{
    constexpr double Marge = 1e-9;
    const Vecteur3 e1 = t.b - t.a, e2 = t.c - t.a;
    const Vecteur3 p = Vectoriel(direction, e2);
    const double det = Scalaire(e1, p);
    if (std::abs(det) < 1e-15)
        return false;
    const Vecteur3 s = a - t.a;
    const double u = Scalaire(s, p) / det;
    const Vecteur3 q = Vectoriel(s, e1);
    const double v = Scalaire(direction, q) / det;
    const double l = Scalaire(e2, q) / det;
    return u >= -Marge && v >= -Marge && u + v <= 1 + Marge && l >= -Marge && l <= 1 + Marge;
}

} // namespace

bool SegmentCoupeSurface(Vecteur3 a, Vecteur3 b, const SurfaceFront &surface)
{
    // In pieces whose boxes hug the segment: a long slanting segment's one box would take in
    // much of the face it never meets. Each piece's boxes that touch it, until a triangle is
    // met: then none, the search is over.
    const double longueur = std::sqrt(Norme2(b - a));
    const int morceaux =
        longueur < LongueurMaximaleDecoupee ? std::max(1, static_cast<int>(longueur)) : 1;
    double borne2 = 0;
    for (int m = 0; m < morceaux && borne2 == 0; ++m) {
        Boite zone;
        zone.ajoute(a + (static_cast<double>(m) / morceaux) * (b - a));
        zone.ajoute(m + 1 == morceaux ? b : a + (static_cast<double>(m + 1) / morceaux) * (b - a));
        surface.parcours(zone, borne2, [&](const TriangleFace &t) {
            if (Coupe(a, b - a, t))
                borne2 = -1;
        });
    }
    return borne2 < 0;
}

bool FaceCouverte(const TProfil &profil, const TraceTrou &partieChargee,
                  const SurfaceFront &surface, double portee)
{
    const int pied = DernierPoint(profil.PointsFront);
    if (partieChargee.points.size() < 2 || pied < 1)
        return true;
    const double haut = VersVecteur(profil.PointsFront[1]).z;
    const double bas = VersVecteur(profil.PointsFront[pied]).z;
    const double debut = partieChargee.profondeurs.front();
    const double longueur = partieChargee.profondeurs.back() - debut;
    const int niveaux = std::min(NiveauxMaximaux, static_cast<int>(longueur / PasNiveaux) + 1);
    for (int k = 0; k <= niveaux; ++k) {
        const Vecteur3 p = partieChargee.point(debut + longueur * k / niveaux);
        const double horizontal = std::hypot(p.x, p.y);
        if (p.z > std::max(haut, bas) || p.z < std::min(haut, bas) || horizontal <= 0)
            continue;
        const double l = std::min(portee, horizontal);
        const Vecteur3 vers{p.x - l * p.x / horizontal, p.y - l * p.y / horizontal, p.z};
        if (!SegmentCoupeSurface(p, vers, surface))
            return false;
    }
    return true;
}

} // namespace talvex
