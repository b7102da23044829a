#pragma once

#include "geometry/Boite.h"
#include "geometry/Georeference.h"
#include "geometry/ScanFace.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace talvex
{

// A cloud's points as they are read: into the survey's frame (through the inverse of the
// georeference, or as they are when none is given), dropped outside every corridor, then the
// first point of each cube of a regular grid kept. Memory grows with the points kept alone: the
// grid's cells taken are told by the points kept in them, four bytes a cell.
class ReductionScan : public TriPoints
{
public:
    ReductionScan(std::optional<Georeference> georeference, std::vector<Boite> corridors,
                  double grille);

    bool garde(Vecteur3 &point, const std::vector<Vecteur3> &gardes) override;

private:
    std::uint64_t cle(Vecteur3 point) const;
    bool celluleNouvelle(std::uint64_t cle, const std::vector<Vecteur3> &gardes);
    void agrandit(const std::vector<Vecteur3> &gardes, std::uint64_t nouvelle);

    std::optional<Georeference> georeference_;
    std::vector<Boite> corridors_;
    Boite etendue_;
    double grille_;
    // Cells taken, by open addressing: the index among the points kept of the one kept in it.
    std::vector<std::uint32_t> cellules_;
    size_t occupees_ = 0;
};

} // namespace talvex
