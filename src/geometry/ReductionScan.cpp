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
constexpr std::uint64_t Libre = std::numeric_limits<std::uint64_t>::max();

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

bool ReductionScan::garde(Vecteur3 &point)
{
    if (georeference_)
        point = georeference_->instrument(point);
    if (!std::any_of(corridors_.begin(), corridors_.end(),
                     [point](const Boite &b) { return Contient(b, point); }))
        return false;
    const Vecteur3 d = point - etendue_.bas;
    const auto indice = [this](double v) {
        return static_cast<std::uint64_t>(std::min(CellulesParCote, std::floor(v / grille_)));
    };
    return celluleNouvelle((indice(d.x) << (2 * BitsIndice)) | (indice(d.y) << BitsIndice) |
                           indice(d.z));
}

bool ReductionScan::celluleNouvelle(std::uint64_t cle)
{
    const size_t masque = cellules_.size() - 1;
    for (size_t k = Melange(cle) & masque;; k = (k + 1) & masque) {
        if (cellules_[k] == cle)
            return false;
        if (cellules_[k] == Libre) {
            cellules_[k] = cle;
            // Up to seven cells in ten taken: linear probing stays short, the table small.
            if (10 * ++occupees_ > 7 * cellules_.size())
                agrandit();
            return true;
        }
    }
}

void ReductionScan::agrandit()
{
    std::vector<std::uint64_t> anciennes(2 * cellules_.size(), Libre);
    anciennes.swap(cellules_);
    const size_t masque = cellules_.size() - 1;
    for (const std::uint64_t cle : anciennes) {
        if (cle == Libre)
            continue;
        size_t k = Melange(cle) & masque;
        while (cellules_[k] != Libre)
            k = (k + 1) & masque;
        cellules_[k] = cle;
    }
}

} // namespace talvex
