#include "geometry/ReductionScan.h"

#include "geometry/CorridorScan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace talvex
{

namespace
{

constexpr int BitsIndice = 21;
constexpr double CellulesParCote = (1 << BitsIndice) - 1;
constexpr std::uint32_t Libre = std::numeric_limits<std::uint32_t>::max();

std::uint64_t Melange(std::uint64_t cle)
{
    cle ^= cle >> 33;
    cle *= 0xff51afd7ed558ccdULL;
    cle ^= cle >> 33;
    return cle;
}

} // namespace

ReductionScan::ReductionScan(std::optional<Georeference> georeference, std::vector<Boite> corridors,
                             double grille)
    : georeference_(georeference), corridors_(std::move(corridors)), cellules_(1024, Libre)
{
    for (const Boite &b : corridors_)
        etendue_.ajoute(b);
    // Three cell indices must fit one key: a vast corridor gets coarser cells.
    const Vecteur3 e = etendue_.haut - etendue_.bas;
    grille_ = std::max(
        {grille, e.x / CellulesParCote, e.y / CellulesParCote, e.z / CellulesParCote, 1e-6});
}

bool ReductionScan::garde(Vecteur3 &point, const std::vector<Vecteur3> &gardes)
{
    if (georeference_)
        point = georeference_->instrument(point);
    if (!std::any_of(corridors_.begin(), corridors_.end(),
                     [point](const Boite &b) { return Contient(b, point); }))
        return false;
    // The index of a point kept must fit a slot beside the mark of a free one.
    if (gardes.size() >= Libre)
        return false;
    return celluleNouvelle(cle(point), gardes);
}

std::uint64_t ReductionScan::cle(Vecteur3 point) const
{
    const Vecteur3 d = point - etendue_.bas;
    const auto indice = [this](double v) {
        return static_cast<std::uint64_t>(std::min(CellulesParCote, std::floor(v / grille_)));
    };
    return (indice(d.x) << (2 * BitsIndice)) | (indice(d.y) << BitsIndice) | indice(d.z);
}

bool ReductionScan::celluleNouvelle(std::uint64_t c, const std::vector<Vecteur3> &gardes)
{
    const size_t masque = cellules_.size() - 1;
    for (size_t k = Melange(c) & masque;; k = (k + 1) & masque) {
        if (cellules_[k] == Libre) {
            cellules_[k] = static_cast<std::uint32_t>(gardes.size());
            // Up to seven cells in ten taken: linear probing stays short, the table small.
            if (10 * ++occupees_ > 7 * cellules_.size())
                agrandit(gardes, c);
            return true;
        }
        if (cle(gardes[cellules_[k]]) == c)
            return false;
    }
}

// The point just kept is not among `gardes` yet: its slot is placed from `nouvelle`, the key
// it was kept under, the others' from their points.
void ReductionScan::agrandit(const std::vector<Vecteur3> &gardes, std::uint64_t nouvelle)
{
    std::vector<std::uint32_t> anciennes(2 * cellules_.size(), Libre);
    anciennes.swap(cellules_);
    const size_t masque = cellules_.size() - 1;
    for (const std::uint32_t indice : anciennes) {
        if (indice == Libre)
            continue;
        size_t k = Melange(indice < gardes.size() ? cle(gardes[indice]) : nouvelle) & masque;
        while (cellules_[k] != Libre)
            k = (k + 1) & masque;
        cellules_[k] = indice;
    }
}

} // namespace talvex
