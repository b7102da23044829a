/*
 * Thins a triangle mesh by gathering its corners in the cells of a cubic grid. MaillageReduit
 * sizes the cells from the mesh's area, then runs Regroupe with wider and wider cells until the
 * target is met or the passes run out. Each pass reads the input twice, first to sum the corners
 * by cell, then to rebuild the triangles on the cells' means. The stop flag is looked at during
 * both readings, and a stop leaves by exception.
 */
#include "scene3d/MaillageReduit.h"

#include <array>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

namespace talvex
{

namespace
{

using Cellule = std::array<long long, 3>;

struct HachageCellule {
    size_t operator()(const Cellule &c) const
    {
        size_t h = 1469598103934665603ULL;
        for (const long long v : c)
            h = (h ^ static_cast<size_t>(v)) * 1099511628211ULL;
        return h;
    }
};

struct Somme {
    Vecteur3 total;
    int nombre = 0;
};

// Each grid pass widens the cells by this much until few enough triangles are left.
constexpr double Elargissement = 1.4;
// The first pass counts, so the cells widen 11 times at most, to about 40 times their first side.
constexpr int PassesMax = 12;
// How many triangles go by between two looks at the request to stop.
constexpr size_t PasArret = 4096;

void VerifieArret(const std::atomic<bool> *arret, size_t k)
{
    if (arret && k % PasArret == 0 && arret->load(std::memory_order_relaxed))
        throw ReductionInterrompue{};
}

Cellule CelluleDe(Vecteur3 p, double cote)
{
    // The floor keeps cells equal on both sides of zero: with a side of 0.5, -0.2 falls in cell -1
    // and 0.2 in cell 0, where a bare cast would put both in 0.
    return {static_cast<long long>(std::floor(p.x / cote)),
            static_cast<long long>(std::floor(p.y / cote)),
            static_cast<long long>(std::floor(p.z / cote))};
}

std::vector<Triangle3D> Regroupe(const std::vector<Triangle3D> &triangles, double cote,
                                 const std::atomic<bool> *arret)
{
    std::unordered_map<Cellule, Somme, HachageCellule> sommes;
    for (size_t k = 0; k < triangles.size(); ++k) {
        VerifieArret(arret, k);
        const Triangle3D &t = triangles[k];
        for (const Vecteur3 v : {t.a, t.b, t.c}) {
            Somme &s = sommes[CelluleDe(v, cote)];
            s.total = s.total + v;
            ++s.nombre;
        }
    }
    auto moyenne = [&](const Cellule &c) {
        const Somme &s = sommes.at(c);
        return (1.0 / s.nombre) * s.total;
    };
    struct HachageTriple {
        size_t operator()(const std::array<Cellule, 3> &t) const
        {
            const HachageCellule h;
            return h(t[0]) * 31 * 31 + h(t[1]) * 31 + h(t[2]);
        }
    };
    std::unordered_set<std::array<Cellule, 3>, HachageTriple> vus;
    std::vector<Triangle3D> reduits;
    for (size_t k = 0; k < triangles.size(); ++k) {
        VerifieArret(arret, k);
        const Triangle3D &t = triangles[k];
        const std::array<Cellule, 3> c{CelluleDe(t.a, cote), CelluleDe(t.b, cote),
                                       CelluleDe(t.c, cote)};
        // A triangle with two corners in one cell has collapsed. Of those with the same cells in
        // the same order, the first is kept, with its colour and distance.
        if (c[0] == c[1] || c[1] == c[2] || c[0] == c[2] || !vus.insert(c).second)
            continue;
        reduits.push_back({moyenne(c[0]), moyenne(c[1]), moyenne(c[2]), t.couleur, t.distance});
    }
    return reduits;
}

} // namespace

double AireTriangles(const std::vector<Triangle3D> &triangles)
{
    double aire = 0;
    for (const Triangle3D &t : triangles)
        aire += 0.5 * std::sqrt(Norme2(Vectoriel(t.b - t.a, t.c - t.a)));
    return aire;
}

std::vector<Triangle3D> MaillageReduit(const std::vector<Triangle3D> &triangles, size_t cible,
                                       const std::atomic<bool> *arret)
{
    if (triangles.size() <= cible || cible == 0)
        return triangles;
    // About two triangles a vertex on a surface: cells of the area that many vertices share.
    double cote = std::sqrt(2 * AireTriangles(triangles) / static_cast<double>(cible));
    // For 1000 m² and a target of 20000, the side is sqrt(0.1), about 0.32 m. A mesh without area
    // gives no usable side and is returned whole.
    if (!(cote > 0))
        return triangles;
    std::vector<Triangle3D> reduits = Regroupe(triangles, cote, arret);
    for (int passe = 1; passe < PassesMax && reduits.size() > cible; ++passe) {
        cote *= Elargissement;
        // Starts again from the full mesh, so the means stay those of the real corners.
        reduits = Regroupe(triangles, cote, arret);
    }
    return reduits;
}

} // namespace talvex
