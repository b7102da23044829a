#include "geometry/SurfaceFront.h"

#include "geometry/TriangulationBande.h"
#include "model/Parcours.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace talvex
{

namespace
{

constexpr int TrianglesParFeuille = 8;

Boite BoiteTriangle(const TriangleFace &t)
{
    Boite b;
    b.ajoute(t.a);
    b.ajoute(t.b);
    b.ajoute(t.c);
    return b;
}

double Coordonnee(Vecteur3 v, int axe)
{
    return axe == 0 ? v.x : axe == 1 ? v.y : v.z;
}

int AxeLePlusLong(const Boite &b)
{
    const Vecteur3 e = b.haut - b.bas;
    if (e.x >= e.y && e.x >= e.z)
        return 0;
    return e.y >= e.z ? 1 : 2;
}

// A face line as a set of segments: each a triangle with its last corner repeated.
void LigneSeule(const PolyligneFront &ligne, std::vector<TriangleFace> &triangles)
{
    if (ligne.nombre == 1)
        triangles.push_back({ligne.sommets[0], ligne.sommets[0], ligne.sommets[0]});
    for (int k = 0; k + 1 < ligne.nombre; ++k) {
        const Vecteur3 b = ligne.sommets[static_cast<size_t>(k + 1)];
        triangles.push_back({ligne.sommets[static_cast<size_t>(k)], b, b});
    }
}

} // namespace

SurfaceFront::SurfaceFront(std::vector<TriangleFace> triangles) : triangles_(std::move(triangles))
{
    if (triangles_.empty())
        return;
    boites_.reserve(triangles_.size());
    // Median splits leave at least half a leaf's worth in each leaf.
    noeuds_.reserve(4 * triangles_.size() / TrianglesParFeuille + 1);
    noeuds_.resize(1);
    construit(0, 0, static_cast<int>(triangles_.size()));
    for (const TriangleFace &t : triangles_)
        boites_.push_back(BoiteTriangle(t));
}

// Splits the run at the median of the triangles' centres along the longest side of their box,
// moving the triangles themselves; a box holds its children's. The two children sit side by
// side, so an inner box needs only the first one's index.
Boite SurfaceFront::construit(int indice, int debut, int fin)
{
    const auto premier = triangles_.begin() + debut;
    const auto dernier = triangles_.begin() + fin;
    Boite boite;
    if (fin - debut <= TrianglesParFeuille) {
        for (auto t = premier; t != dernier; ++t)
            boite.ajoute(BoiteTriangle(*t));
        noeuds_[static_cast<size_t>(indice)] = {boite, debut, fin - debut};
        return boite;
    }
    Boite etendue;
    for (auto t = premier; t != dernier; ++t)
        etendue.ajoute(t->centre());
    const int axe = AxeLePlusLong(etendue);
    const int milieu = (debut + fin) / 2;
    std::nth_element(premier, triangles_.begin() + milieu, dernier,
                     [axe](const TriangleFace &u, const TriangleFace &v) {
                         return Coordonnee(u.centre(), axe) < Coordonnee(v.centre(), axe);
                     });
    const int enfants = static_cast<int>(noeuds_.size());
    noeuds_.resize(noeuds_.size() + 2);
    boite.ajoute(construit(enfants, debut, milieu));
    boite.ajoute(construit(enfants + 1, milieu, fin));
    noeuds_[static_cast<size_t>(indice)] = {boite, enfants, 0};
    return boite;
}

SurfaceFront SurfaceDuFront(const TReleve &releve, int numeroFront)
{
    std::vector<PolyligneFront> lignes;
    lignes.reserve(CapaciteListe);
    const int dernier = DernierProfilParTrou(releve);
    for (int i = 1; i <= dernier; ++i) {
        const TProfil &profil = releve.ProfilTrous[i];
        if (profil.NumeroFront == numeroFront && !profil.PointsFront[1].estVide())
            lignes.push_back(PolyligneDuFront(profil));
    }
    std::vector<TriangleFace> triangles;
    size_t nombre = 0;
    for (const PolyligneFront &ligne : lignes)
        nombre += 2 * static_cast<size_t>(ligne.nombre);
    triangles.reserve(nombre);
    if (lignes.size() == 1)
        LigneSeule(lignes.front(), triangles);
    for (size_t k = 0; k + 1 < lignes.size(); ++k)
        TriangulationBande(lignes[k], lignes[k + 1], triangles);
    return SurfaceFront(std::move(triangles));
}

} // namespace talvex
