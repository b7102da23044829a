/*
 * Turns the face lines of one front into a triangulated surface and builds the box tree that its
 * searches descend. SurfaceDuFront lays the points of the kept profiles end to end, triangulates
 * between neighbours and records where each strip's triangles stop. The constructor then boxes the
 * triangles, cuts each strip into small leaves and has construit split those leaves recursively.
 * Triangles keep their order throughout, since leaves refer to them by index; only the leaves are
 * rearranged.
 */
#include "geometry/SurfaceFront.h"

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

// A coordinate as a sort key: a wild value (not a number) must not break the ordering.
double Clef(double v)
{
    return std::isnan(v) ? 0.0 : v;
}

double Coordonnee(Vecteur3 v, int axe)
{
    return axe == 0 ? v.x : axe == 1 ? v.y : v.z;
}

Vecteur3 Centre(const Boite &b)
{
    return 0.5 * (b.bas + b.haut);
}

int AxeLePlusLong(const Boite &b)
{
    const Vecteur3 e = b.haut - b.bas;
    if (e.x >= e.y && e.x >= e.z)
        return 0;
    return e.y >= e.z ? 1 : 2;
}

// A face line alone as segments: each a triangle with its last corner repeated.
void LigneSeule(int nombre, std::vector<SommetsTriangle> &triangles)
{
    // The loop below makes nombre - 1 segments, so a lone point would leave nothing; it is kept as
    // a triangle with three equal corners.
    if (nombre == 1)
        triangles.push_back({0, 0, 0});
    for (int k = 0; k + 1 < nombre; ++k)
        triangles.push_back({k, k + 1, k + 1});
}

} // namespace

SurfaceFront::SurfaceFront(std::vector<Vecteur3> sommets, std::vector<SommetsTriangle> triangles,
                           const std::vector<int> &finsBandes)
    : sommets_(std::move(sommets)), triangles_(std::move(triangles))
{
    // Filled in the order of triangles_, because parcoursBorne reads both with the same index.
    boites_.reserve(triangles_.size());
    for (const SommetsTriangle &s : triangles_)
        boites_.emplace_back(triangle(s).boite());
    std::vector<Noeud> feuilles = Feuilles(finsBandes);
    // Without leaves noeuds_ stays empty, which etendue and parcoursBorne test for; the size below
    // would also wrap around at zero.
    if (feuilles.empty())
        return;
    // Every inner box has exactly two children, so 5 leaves make 9 boxes. The root must exist
    // before construit, which fills a slot already made.
    noeuds_.reserve(2 * feuilles.size() - 1);
    noeuds_.resize(1);
    construit(feuilles, 0, 0, static_cast<int>(feuilles.size()));
}

std::vector<SurfaceFront::Noeud> SurfaceFront::Feuilles(const std::vector<int> &finsBandes) const
{
    std::vector<Noeud> feuilles;
    feuilles.reserve(triangles_.size() / TrianglesParFeuille + finsBandes.size());
    int debut = 0;
    for (const int fin : finsBandes) {
        // A leaf never straddles two strips: a strip of 20 triangles gives leaves of 8, 8 and 4.
        for (int k = debut; k < fin; k += TrianglesParFeuille) {
            Noeud feuille{{}, k, std::min(TrianglesParFeuille, fin - k)};
            for (int t = k; t < k + feuille.nombre; ++t)
                feuille.boite.ajoute(triangle(t).boite());
            feuilles.push_back(feuille);
        }
        debut = fin;
    }
    return feuilles;
}

std::vector<TriangleFace> SurfaceFront::triangles() const
{
    std::vector<TriangleFace> liste;
    liste.reserve(triangles_.size());
    for (const SommetsTriangle &s : triangles_)
        liste.push_back(triangle(s));
    return liste;
}

// Splits the leaves at the median of their centres along the longest side of the centres'
// box; a box holds its children's. The two children sit side by side, so an inner box needs
// only the first one's index.
Boite SurfaceFront::construit(std::vector<Noeud> &feuilles, int indice, int debut, int fin)
{
    if (fin - debut == 1) {
        noeuds_[static_cast<size_t>(indice)] = feuilles[static_cast<size_t>(debut)];
        return feuilles[static_cast<size_t>(debut)].boite;
    }
    const auto premier = feuilles.begin() + debut;
    const auto dernier = feuilles.begin() + fin;
    Boite etendue;
    for (auto f = premier; f != dernier; ++f)
        etendue.ajoute(Centre(f->boite));
    const int axe = AxeLePlusLong(etendue);
    // Splitting by count leaves neither half empty, even when all centres coincide: 5 leaves go 2
    // and 3. The depth thus stays logarithmic, which the fixed stack in parcoursBorne relies on.
    const int milieu = (debut + fin) / 2;
    std::nth_element(
        premier, feuilles.begin() + milieu, dernier, [axe](const Noeud &u, const Noeud &v) {
            return Clef(Coordonnee(Centre(u.boite), axe)) < Clef(Coordonnee(Centre(v.boite), axe));
        });
    const int enfants = static_cast<int>(noeuds_.size());
    // Both slots are taken before recursing, as the first child's descendants are appended behind
    // them and would otherwise separate the pair.
    noeuds_.resize(noeuds_.size() + 2);
    Boite boite = construit(feuilles, enfants, debut, milieu);
    boite.ajoute(construit(feuilles, enfants + 1, milieu, fin));
    noeuds_[static_cast<size_t>(indice)] = {boite, enfants, 0};
    return boite;
}

SurfaceFront SurfaceDuFront(const TReleve &releve, int numeroFront)
{
    // The face lines of the front, in profile order, one after the other.
    std::vector<const TProfil *> profils;
    const int dernier = DernierProfilParTrou(releve);
    for (int i = 1; i <= dernier; ++i) {
        const TProfil &profil = releve.ProfilTrous[i];
        if (profil.NumeroFront == numeroFront && !profil.PointsFront[1].estVide())
            profils.push_back(&profil);
    }
    std::vector<int> nombres;
    for (const TProfil *profil : profils)
        nombres.push_back(DernierPoint(profil->PointsFront));
    std::vector<Vecteur3> sommets;
    sommets.reserve(static_cast<size_t>(std::accumulate(nombres.begin(), nombres.end(), 0)));
    for (size_t k = 0; k < profils.size(); ++k)
        for (int i = 1; i <= nombres[k]; ++i)
            sommets.push_back(VersVecteur(profils[k]->PointsFront[i]));

    std::vector<SommetsTriangle> triangles;
    // A strip has n + m - 2 triangles and a line borders at most two strips, so twice the points
    // is enough.
    triangles.reserve(2 * sommets.size());
    std::vector<int> finsBandes;
    if (nombres.size() == 1) {
        LigneSeule(nombres.front(), triangles);
        finsBandes.push_back(static_cast<int>(triangles.size()));
    }
    int debut = 0;
    for (size_t k = 0; k + 1 < nombres.size(); ++k) {
        TriangulationBande(sommets, debut, nombres[k], nombres[k + 1], triangles);
        finsBandes.push_back(static_cast<int>(triangles.size()));
        // Moves past one line only, since the lower line of this strip opens the next. Lines of 4,
        // 3 and 5 points give strips starting at 0 and 4, with 5 and 6 triangles and ends 5 and
        // 11.
        debut += nombres[k];
    }
    return SurfaceFront(std::move(sommets), std::move(triangles), finsBandes);
}

} // namespace talvex
