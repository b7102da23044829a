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
// first point of each cube of a regular grid kept. Memory grows with the points kept alone.
class ReductionScan : public TriPoints
{
public:
    ReductionScan(std::optional<Georeference> georeference, std::vector<Boite> corridors,
                  double grille);

    bool garde(Vecteur3 &point) override;

private:
    bool celluleNouvelle(std::uint64_t cle);
    void agrandit();

    std::optional<Georeference> georeference_;
    std::vector<Boite> corridors_;
    Boite etendue_;
    double grille_;
    // Cells taken, by open addressing; the key of no cell marks a free slot.
    std::vector<std::uint64_t> cellules_;
    size_t occupees_ = 0;
};

} // namespace talvex
