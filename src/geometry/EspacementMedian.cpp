#include "geometry/EspacementMedian.h"

#include "geometry/Boite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace talvex
{

namespace
{

constexpr size_t EchantillonMaximal = 100000;
// Cells along the longest side at most: three indices then fit one 64-bit key.
constexpr double CellulesMaximales = 1 << 20;
constexpr int BitsIndice = 21;
// Past this many rings of cells the nearest point is an outlier's: a plain pass finds it.
constexpr int AnneauxMaximaux = 24;

using Indices = std::array<std::int64_t, 3>;

// The points sorted into cubic cells about the spacing of a surface sampled as they are, so
// that a point's nearest neighbour lies in its own cell or the rings around it.
class GrilleVoisins
{
public:
    GrilleVoisins(const std::vector<Vecteur3> &points, const Boite &boite, double cote)
        : points_(points), bas_(boite.bas), cote_(cote)
    {
        const Vecteur3 etendue = boite.haut - boite.bas;
        taille_ = {cellule(etendue.x) + 1, cellule(etendue.y) + 1, cellule(etendue.z) + 1};
        cases_.reserve(points.size());
        for (std::uint32_t i = 0; i < points.size(); ++i)
            cases_.emplace_back(cle(indices(points[i])), i);
        std::sort(cases_.begin(), cases_.end());
    }

    // The squared distance from `p` to the nearest point not at `p`; infinite without one.
    double plusProche2(Vecteur3 p) const
    {
        const Indices centre = indices(p);
        const std::int64_t anneauxUtiles = std::max({taille_[0], taille_[1], taille_[2]});
        double meilleur = std::numeric_limits<double>::infinity();
        for (int r = 0; r <= anneauxUtiles; ++r) {
            if (r > AnneauxMaximaux)
                return parTous(p);
            anneau(centre, r, p, meilleur);
            if (meilleur <= (r * cote_) * (r * cote_))
                break;
        }
        return meilleur;
    }

private:
    std::int64_t cellule(double longueur) const
    {
        return static_cast<std::int64_t>(std::floor(longueur / cote_));
    }
    Indices indices(Vecteur3 p) const
    {
        const Vecteur3 d = p - bas_;
        return {std::clamp<std::int64_t>(cellule(d.x), 0, taille_[0] - 1),
                std::clamp<std::int64_t>(cellule(d.y), 0, taille_[1] - 1),
                std::clamp<std::int64_t>(cellule(d.z), 0, taille_[2] - 1)};
    }
    static std::uint64_t cle(const Indices &i)
    {
        return (static_cast<std::uint64_t>(i[0]) << (2 * BitsIndice)) |
               (static_cast<std::uint64_t>(i[1]) << BitsIndice) | static_cast<std::uint64_t>(i[2]);
    }

    // The cells at Chebyshev distance `r` from `centre`.
    void anneau(const Indices &centre, int r, Vecteur3 p, double &meilleur) const
    {
        for (int dx = -r; dx <= r; ++dx)
            for (int dy = -r; dy <= r; ++dy) {
                const bool bord = std::abs(dx) == r || std::abs(dy) == r;
                for (int dz = -r; dz <= r; dz += bord || r == 0 ? 1 : 2 * r)
                    cellule({centre[0] + dx, centre[1] + dy, centre[2] + dz}, p, meilleur);
            }
    }

    void cellule(const Indices &i, Vecteur3 p, double &meilleur) const
    {
        for (int axe = 0; axe < 3; ++axe)
            if (i[axe] < 0 || i[axe] >= taille_[axe])
                return;
        const std::uint64_t k = cle(i);
        auto it = std::lower_bound(cases_.begin(), cases_.end(),
                                   std::pair<std::uint64_t, std::uint32_t>(k, 0));
        for (; it != cases_.end() && it->first == k; ++it)
            retient(points_[it->second], p, meilleur);
    }

    static void retient(Vecteur3 q, Vecteur3 p, double &meilleur)
    {
        const double d2 = Norme2(q - p);
        if (d2 > 0 && d2 < meilleur)
            meilleur = d2;
    }

    double parTous(Vecteur3 p) const
    {
        double meilleur = std::numeric_limits<double>::infinity();
        for (const Vecteur3 &q : points_)
            retient(q, p, meilleur);
        return meilleur;
    }

    const std::vector<Vecteur3> &points_;
    Vecteur3 bas_;
    double cote_;
    Indices taille_{};
    std::vector<std::pair<std::uint64_t, std::uint32_t>> cases_;
};

// A surface's spacing from the two longest sides of its box; never so small that the
// longest side would need more cells than a key holds.
double CoteCellule(const Boite &boite, size_t nombre)
{
    const Vecteur3 e = boite.haut - boite.bas;
    std::array<double, 3> cotes{e.x, e.y, e.z};
    std::sort(cotes.begin(), cotes.end(), std::greater<>());
    const double n = static_cast<double>(nombre);
    const double cote = cotes[1] > 0 ? std::sqrt(cotes[0] * cotes[1] / n) : cotes[0] / n;
    return std::max(cote, cotes[0] / CellulesMaximales);
}

double Mediane(std::vector<double> &valeurs)
{
    const auto milieu = valeurs.begin() + static_cast<std::ptrdiff_t>(valeurs.size() / 2);
    std::nth_element(valeurs.begin(), milieu, valeurs.end());
    if (valeurs.size() % 2 == 1)
        return *milieu;
    return (*std::max_element(valeurs.begin(), milieu) + *milieu) / 2;
}

} // namespace

std::optional<double> EspacementMedian(const std::vector<Vecteur3> &points)
{
    Boite boite;
    for (const Vecteur3 &p : points)
        boite.ajoute(p);
    if (points.size() < 2 || Norme2(boite.haut - boite.bas) == 0)
        return std::nullopt;
    const GrilleVoisins grille(points, boite, CoteCellule(boite, points.size()));
    const size_t pas = (points.size() + EchantillonMaximal - 1) / EchantillonMaximal;
    std::vector<double> distances;
    distances.reserve(points.size() / pas + 1);
    for (size_t i = 0; i < points.size(); i += pas) {
        const double d2 = grille.plusProche2(points[i]);
        if (std::isfinite(d2))
            distances.push_back(std::sqrt(d2));
    }
    return Mediane(distances);
}

} // namespace talvex
