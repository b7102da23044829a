/*
 * Walks the survey's profiles by index, from 1 to the last one in use, to pick those of one front
 * or to list the distinct fronts.
 */
#include "geometry/IndexDuFront.h"

#include "model/Parcours.h"

#include <algorithm>

namespace talvex
{

std::vector<int> IndexDuFront(const TReleve &releve, int numfront)
{
    std::vector<int> index;
    const int dernier = DernierProfilParTrou(releve);
    for (int j = 1; j <= dernier; ++j)
        if (releve.ProfilTrous[j].NumeroFront == numfront)
            index.push_back(j);
    return index;
}

std::vector<int> FrontsDuReleve(const TReleve &releve)
{
    std::vector<int> fronts;
    const int dernier = DernierProfilParTrou(releve);
    for (int j = 1; j <= dernier; ++j) {
        const int front = releve.ProfilTrous[j].NumeroFront;
        // Front number 0 is skipped; profiles on fronts 2, 2, 0, 1 give 2, 1.
        if (front != 0 && std::find(fronts.begin(), fronts.end(), front) == fronts.end())
            fronts.push_back(front);
    }
    return fronts;
}

} // namespace talvex
