#pragma once

#include "geometry/Boite.h"
#include "geometry/TraceTrou.h"

#include <vector>

namespace talvex
{

// The charged parts of the holes of a front, for the distance from any point to the
// nearest of them; each part's box lets a query pass over the far ones.
class DistanceAuxTrous
{
public:
    explicit DistanceAuxTrous(std::vector<TraceTrou> parties);

    bool vide() const { return parties_.empty(); }

    // The least distance from `p` to a charged part; infinite when there is none.
    double distance(Vecteur3 p) const;

private:
    std::vector<TraceTrou> parties_;
    std::vector<Boite> boites_;
};

} // namespace talvex
