/*
 * Measures the least burden over the charged part of the requested holes, putting each profile's
 * effective drilled length in place before the geometry is computed.
 */
#include "tir/MinimumsCharges.h"

#include "geometry/BanquetteMinimale.h"
#include "geometry/MesuresTir.h"

namespace talvex
{

std::vector<MinimumCharge> MinimumsCharges(const TReleve &releve,
                                           const std::vector<int> &indexProfils, double bourrage)
{
    std::vector<MinimumCharge> minimums;
    minimums.reserve(indexProfils.size());
    for (const int i : indexProfils) {
        const auto m =
            CalculBanquetteMinimale(AvecLongueurForeeEffective(releve.ProfilTrous[i]), bourrage);
        // A hole with nothing to measure still takes a slot, which keeps results aligned with
        // indexProfils.
        minimums.push_back(m ? MinimumCharge{m->banquette, m->horsMassif} : MinimumCharge{});
    }
    return minimums;
}

} // namespace talvex
