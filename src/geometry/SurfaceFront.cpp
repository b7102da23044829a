#include "geometry/SurfaceFront.h"

#include "geometry/TriangulationBande.h"
#include "model/Parcours.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace talvex
{

namespace
{

constexpr int TrianglesParFeuille = 4;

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

SurfaceFront::SurfaceFront(std::vector<TriangleFace> triangles)
    : triangles_(std::move(triangles)), ordre_(triangles_.size())
{
    std::iota(ordre_.begin(), ordre_.end(), 0);
    if (!triangles_.empty()) {
        noeuds_.resize(1);
        construit(0, 0, static_cast<int>(triangles_.size()));
    }
}

// Splits the run at the median of the triangles' centres along the longest side of their box.
// The two children sit side by side, so an inner box needs only the first one's index.
void SurfaceFront::construit(int indice, int debut, int fin)
{
    Boite boite;
    Boite centres;
    for (int k = debut; k < fin; ++k) {
        const TriangleFace &t = triangles_[static_cast<size_t>(ordre_[static_cast<size_t>(k)])];
        boite.ajoute(BoiteTriangle(t));
        centres.ajoute(t.centre());
    }
    noeuds_[static_cast<size_t>(indice)].boite = boite;
    if (fin - debut <= TrianglesParFeuille) {
        noeuds_[static_cast<size_t>(indice)].premier = debut;
        noeuds_[static_cast<size_t>(indice)].nombre = fin - debut;
        return;
    }
    const int axe = AxeLePlusLong(centres);
    const int milieu = (debut + fin) / 2;
    std::nth_element(ordre_.begin() + debut, ordre_.begin() + milieu, ordre_.begin() + fin,
                     [this, axe](int u, int v) {
                         return Coordonnee(triangles_[static_cast<size_t>(u)].centre(), axe) <
                                Coordonnee(triangles_[static_cast<size_t>(v)].centre(), axe);
                     });
    const int enfants = static_cast<int>(noeuds_.size());
    noeuds_.resize(noeuds_.size() + 2);
    noeuds_[static_cast<size_t>(indice)].premier = enfants;
    construit(enfants, debut, milieu);
    construit(enfants + 1, milieu, fin);
}

SurfaceFront SurfaceDuFront(const TReleve &releve, int numeroFront)
{
    std::vector<PolyligneFront> lignes;
    const int dernier = DernierProfilParTrou(releve);
    for (int i = 1; i <= dernier; ++i) {
        const TProfil &profil = releve.ProfilTrous[i];
        if (profil.NumeroFront == numeroFront && !profil.PointsFront[1].estVide())
            lignes.push_back(PolyligneDuFront(profil));
    }
    std::vector<TriangleFace> triangles;
    if (lignes.size() == 1)
        LigneSeule(lignes.front(), triangles);
    for (size_t k = 0; k + 1 < lignes.size(); ++k)
        TriangulationBande(lignes[k], lignes[k + 1], triangles);
    return SurfaceFront(std::move(triangles));
}

} // namespace talvex
