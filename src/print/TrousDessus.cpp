/*
 * Turns blast holes into the head, foot and optional firing time that a top view draws.
 * TrousDerriere builds the rows behind a front from its front row and passes them through
 * TrousDessus without times.
 */
#include "print/TrousDessus.h"

#include "geometry/AxeTrou.h"
#include "tir/RangeesArriere.h"
#include "tir/SequenceTir.h"
#include "tir/TrousDuTir.h"

namespace talvex
{

std::vector<TrouDessus> TrousDessus(const std::vector<TrouTir> &trous, const ParametresTir &p,
                                    const std::vector<RetardImpose> &imposes, bool retards)
{
    std::vector<TrouDessus> dessus;
    for (const TrouTir &t : trous) {
        // The foot lies at the drilled length along the hole's axis from its head.
        const Vecteur3 pied =
            AxeDuTrou(t.tete, t.inclinaison, t.angleHorizontal).point(t.longueurForee);
        TrouDessus d{t.tete, {pied.x, pied.y, pied.z}, t.numeroTrou, t.derriere(), {}};
        if (retards)
            d.retard = InstantTrou(t, p, imposes);
        dessus.push_back(d);
    }
    return dessus;
}

std::vector<TrouDessus> TrousDerriere(const TReleve &releve, int numeroFront,
                                      const ParametresTir &p)
{
    // A single row, or a row burden that is not positive, means there is nothing behind the front.
    if (p.rangeesEffectives() < 2 || !(p.banquetteRangeesEffective() > 0))
        return {};
    return TrousDessus(
        RangeesArriere(TrousDuRangAvant(releve, numeroFront, false), MailleRangeesDe(p)), p, {},
        false);
}

} // namespace talvex
