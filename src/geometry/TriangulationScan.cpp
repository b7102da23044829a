#include "geometry/TriangulationScan.h"

#include "geometry/CorridorScan.h"
#include "geometry/EspacementMedian.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace talvex
{

namespace
{

constexpr std::int32_t Vide = -1;
// A grid larger than this many cells a point is coarsened: memory stays a few bytes a point.
constexpr double CellulesParPoint = 4;
constexpr double Couverture = 2.0;
// Points of one cell this close in range lie on the surface its sight meets first.
constexpr double MemeSurface = 0.5;

struct Vue {
    double h = 0; // horizontal angle from the cloud's mean direction, radians
    double v = 0; // vertical angle
    double r = 0; // range
};

class ImageDistances
{
public:
    explicit ImageDistances(const std::vector<Vecteur3> &points) : points_(points)
    {
        double sx = 0, sy = 0;
        for (const Vecteur3 &p : points) {
            const double l = std::hypot(p.x, p.y);
            if (l > 0) {
                sx += p.x / l;
                sy += p.y / l;
            }
        }
        axe_ = std::atan2(sy, sx);
        vues_.reserve(points.size());
        for (const Vecteur3 &p : points)
            vues_.push_back(vue(p));
        dimensionne(EspacementMedian(points).value_or(0));
        remplit();
    }

    // Triangles by rows of cells; `finsBandes` ends each row's run.
    // False when stopped through `annule`.
    bool triangule(double facteurLacune, std::vector<SommetsTriangle> &triangles,
                   std::vector<int> &finsBandes, const std::atomic<bool> *annule) const
    {
        const double limite2 = std::pow(facteurLacune * espacementCellules(), 2);
        for (std::int64_t j = 0; j + 1 < hauteur_; ++j) {
            if (annule && *annule)
                return false;
            for (std::int64_t i = 0; i + 1 < largeur_; ++i)
                bloc(i, j, limite2, triangles);
            if (finsBandes.empty() || finsBandes.back() != static_cast<int>(triangles.size()))
                finsBandes.push_back(static_cast<int>(triangles.size()));
        }
        return true;
    }

private:
    Vue vue(Vecteur3 p) const
    {
        const double l = std::hypot(p.x, p.y);
        return {std::remainder(std::atan2(p.y, p.x) - axe_, 2 * std::numbers::pi),
                std::atan2(p.z, l), std::hypot(l, p.z)};
    }

    // The angular step that leaves no cell empty between the nearer points (a tenth of them
    // nearer still), whose sights are the farthest apart, the thinning grid's holes included:
    // farther points, seen closer together, share cells.
    void dimensionne(double espacement)
    {
        std::vector<double> r;
        r.reserve(vues_.size());
        for (const Vue &v : vues_) {
            r.push_back(v.r);
            bas_.h = std::min(bas_.h, v.h);
            bas_.v = std::min(bas_.v, v.v);
            haut_.h = std::max(haut_.h, v.h);
            haut_.v = std::max(haut_.v, v.v);
        }
        const auto proche = r.begin() + static_cast<std::ptrdiff_t>(r.size() / 10);
        std::nth_element(r.begin(), proche, r.end());
        pas_ = espacement > 0 && *proche > 0 ? Couverture * espacement / *proche : 1e-3;
        const double cellules = (haut_.h - bas_.h) / pas_ * ((haut_.v - bas_.v) / pas_);
        const double plafond = CellulesParPoint * static_cast<double>(vues_.size()) + 1024;
        if (cellules > plafond)
            pas_ *= std::sqrt(cellules / plafond);
        largeur_ = static_cast<std::int64_t>((haut_.h - bas_.h) / pas_) + 1;
        hauteur_ = static_cast<std::int64_t>((haut_.v - bas_.v) / pas_) + 1;
    }

    size_t indice(const Vue &v) const
    {
        const auto i = std::min(largeur_ - 1, static_cast<std::int64_t>((v.h - bas_.h) / pas_));
        const auto j = std::min(hauteur_ - 1, static_cast<std::int64_t>((v.v - bas_.v) / pas_));
        return static_cast<size_t>(j * largeur_ + i);
    }

    double ecartAuCentre2(const Vue &v) const
    {
        const double i = (v.h - bas_.h) / pas_, j = (v.v - bas_.v) / pas_;
        return std::pow(i - std::floor(i) - 0.5, 2) + std::pow(j - std::floor(j) - 0.5, 2);
    }

    // Each cell holds a point of the surface its sight meets first: of the points near the
    // nearest one's range, the one nearest the cell's centre, so that the kept points stay
    // evenly spread.
    void remplit()
    {
        cellules_.assign(static_cast<size_t>(largeur_ * hauteur_), Vide);
        for (size_t k = 0; k < vues_.size(); ++k) {
            std::int32_t &c = cellules_[indice(vues_[k])];
            if (c == Vide || vues_[static_cast<size_t>(c)].r > vues_[k].r)
                c = static_cast<std::int32_t>(k);
        }
        std::vector<double> premiere(cellules_.size());
        for (size_t n = 0; n < cellules_.size(); ++n)
            premiere[n] = cellules_[n] == Vide ? 0 : vues_[static_cast<size_t>(cellules_[n])].r;
        for (size_t k = 0; k < vues_.size(); ++k) {
            const size_t n = indice(vues_[k]);
            const Vue &retenue = vues_[static_cast<size_t>(cellules_[n])];
            if (vues_[k].r <= premiere[n] + MemeSurface &&
                ecartAuCentre2(vues_[k]) < ecartAuCentre2(retenue))
                cellules_[n] = static_cast<std::int32_t>(k);
        }
    }

    std::int32_t cellule(std::int64_t i, std::int64_t j) const
    {
        return cellules_[static_cast<size_t>(j * largeur_ + i)];
    }

    double distance2(std::int32_t a, std::int32_t b) const
    {
        return Norme2(points_[static_cast<size_t>(a)] - points_[static_cast<size_t>(b)]);
    }

    // The median length between a cell and its right-hand neighbour, both taken.
    double espacementCellules() const
    {
        std::vector<double> l;
        for (std::int64_t j = 0; j < hauteur_; ++j)
            for (std::int64_t i = 0; i + 1 < largeur_; ++i)
                if (cellule(i, j) != Vide && cellule(i + 1, j) != Vide)
                    l.push_back(distance2(cellule(i, j), cellule(i + 1, j)));
        if (l.empty())
            return 0;
        const auto milieu = l.begin() + static_cast<std::ptrdiff_t>(l.size() / 2);
        std::nth_element(l.begin(), milieu, l.end());
        return std::sqrt(*milieu);
    }

    void ajoute(std::int32_t a, std::int32_t b, std::int32_t c, double limite2,
                std::vector<SommetsTriangle> &triangles) const
    {
        if (distance2(a, b) <= limite2 && distance2(b, c) <= limite2 && distance2(c, a) <= limite2)
            triangles.push_back({a, b, c});
    }

    // Cells a b over c d: two triangles split along the shorter diagonal, or the one the three
    // cells taken make.
    void bloc(std::int64_t i, std::int64_t j, double limite2,
              std::vector<SommetsTriangle> &triangles) const
    {
        const std::int32_t a = cellule(i, j), b = cellule(i + 1, j), c = cellule(i, j + 1),
                           d = cellule(i + 1, j + 1);
        const int pris = (a != Vide) + (b != Vide) + (c != Vide) + (d != Vide);
        if (pris < 3)
            return;
        if (pris == 4) {
            if (distance2(a, d) <= distance2(b, c)) {
                ajoute(a, b, d, limite2, triangles);
                ajoute(a, d, c, limite2, triangles);
            } else {
                ajoute(a, b, c, limite2, triangles);
                ajoute(b, d, c, limite2, triangles);
            }
        } else if (a == Vide)
            ajoute(b, d, c, limite2, triangles);
        else if (b == Vide)
            ajoute(a, d, c, limite2, triangles);
        else if (c == Vide)
            ajoute(a, b, d, limite2, triangles);
        else
            ajoute(a, b, c, limite2, triangles);
    }

    const std::vector<Vecteur3> &points_;
    double axe_ = 0;
    std::vector<Vue> vues_;
    Vue bas_{std::numbers::pi, std::numbers::pi, 0};
    Vue haut_{-std::numbers::pi, -std::numbers::pi, 0};
    double pas_ = 0;
    std::int64_t largeur_ = 0;
    std::int64_t hauteur_ = 0;
    std::vector<std::int32_t> cellules_;
};

// The vertices the triangles use, renumbered, so the surface holds no point it never reads.
SurfaceFront Compacte(const std::vector<Vecteur3> &points, std::vector<SommetsTriangle> triangles,
                      const std::vector<int> &finsBandes)
{
    std::vector<int> nouveau(points.size(), -1);
    std::vector<Vecteur3> sommets;
    for (SommetsTriangle &t : triangles)
        for (int *s : {&t.a, &t.b, &t.c}) {
            int &n = nouveau[static_cast<size_t>(*s)];
            if (n < 0) {
                n = static_cast<int>(sommets.size());
                sommets.push_back(points[static_cast<size_t>(*s)]);
            }
            *s = n;
        }
    return SurfaceFront(std::move(sommets), std::move(triangles), finsBandes);
}

// Interleaves the bits of three 21-bit cell indices: triangles near in space come near in order.
std::uint64_t Morton(Vecteur3 p, const Boite &b)
{
    const Vecteur3 e = b.haut - b.bas;
    const double cote = std::max({e.x, e.y, e.z, 1e-9}) / ((1 << 21) - 1);
    auto etale = [](std::uint64_t v) {
        v &= 0x1fffff;
        v = (v | v << 32) & 0x1f00000000ffffULL;
        v = (v | v << 16) & 0x1f0000ff0000ffULL;
        v = (v | v << 8) & 0x100f00f00f00f00fULL;
        v = (v | v << 4) & 0x10c30c30c30c30c3ULL;
        v = (v | v << 2) & 0x1249249249249249ULL;
        return v;
    };
    // A centre may stand outside the box when only a corner is in.
    auto indice = [cote](double d) {
        return static_cast<std::uint64_t>(std::clamp(d / cote, 0.0, double((1 << 21) - 1)));
    };
    const Vecteur3 d = p - b.bas;
    return etale(indice(d.x)) | etale(indice(d.y)) << 1 | etale(indice(d.z)) << 2;
}

} // namespace

SurfaceFront TriangulationScan(const std::vector<Vecteur3> &points, double facteurLacune,
                               const std::atomic<bool> *annule)
{
    if (points.size() < 3)
        return SurfaceFront({}, {}, {});
    std::vector<SommetsTriangle> triangles;
    std::vector<int> finsBandes;
    if (!ImageDistances(points).triangule(facteurLacune, triangles, finsBandes, annule))
        return SurfaceFront({}, {}, {});
    return Compacte(points, std::move(triangles), finsBandes);
}

SurfaceFront SurfaceDuMaillage(const std::vector<Vecteur3> &points,
                               const std::vector<TriangleScan> &triangles, const Boite &corridor)
{
    std::vector<std::pair<std::uint64_t, SommetsTriangle>> retenus;
    for (const TriangleScan &t : triangles) {
        const Vecteur3 a = points[t.a], b = points[t.b], c = points[t.c];
        if (Contient(corridor, a) || Contient(corridor, b) || Contient(corridor, c))
            retenus.push_back(
                {Morton((1.0 / 3) * (a + b + c), corridor),
                 {static_cast<int>(t.a), static_cast<int>(t.b), static_cast<int>(t.c)}});
    }
    std::sort(retenus.begin(), retenus.end(),
              [](const auto &u, const auto &v) { return u.first < v.first; });
    std::vector<SommetsTriangle> ordre;
    ordre.reserve(retenus.size());
    for (const auto &r : retenus)
        ordre.push_back(r.second);
    return Compacte(points, std::move(ordre), {static_cast<int>(retenus.size())});
}

} // namespace talvex
