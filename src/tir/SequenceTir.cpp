#include "tir/SequenceTir.h"

#include "geometry/IndexDuFront.h"
#include "tir/FormulesProjection.h"
#include "tir/TrousDuTir.h"

#include <algorithm>

namespace talvex
{

namespace
{

const RetardImpose *Impose(const TrouTir &t, const std::vector<RetardImpose> &imposes)
{
    const auto it = std::find_if(imposes.begin(), imposes.end(), [&t](const RetardImpose &r) {
        return r.front == t.numeroFront && r.rangee == t.rangee && r.position == t.position;
    });
    return it == imposes.end() ? nullptr : &*it;
}

TrouSequence Sequence(const TrouTir &t, const ParametresCharge &charge, const ParametresTir &p,
                      const std::vector<RetardImpose> &imposes)
{
    TrouSequence s{t, {}, Impose(t, imposes) != nullptr};
    const auto etages = ChargesEtagees(t.longueurForee, charge.bourrage, charge.chargesParTrou,
                                       charge.bourrageIntermediaire,
                                       ChargeParMetre(charge.diametreM(), charge.densite));
    const double fond = InstantTrou(t, p, imposes);
    for (int d = 0; d < static_cast<int>(etages.size()); ++d)
        s.charges.push_back({etages[d], fond + d * p.retardChargesEffectif()});
    return s;
}

} // namespace

double InstantCharge(const ParametresTir &p, double amorce, int rangee, int charge)
{
    return p.retardFondEffectif() + amorce * p.retardTrousEffectif() +
           (rangee - 1) * p.retardRangeesEffectif() + charge * p.retardChargesEffectif();
}

double InstantTrou(const TrouTir &t, const ParametresTir &p,
                   const std::vector<RetardImpose> &imposes)
{
    const RetardImpose *impose = Impose(t, imposes);
    return impose ? impose->retard : InstantCharge(p, t.amorce, t.rangee, 0);
}

SequenceTir CalculSequence(const std::vector<TrouTir> &trous, const ParametresCharge &charge,
                           const ParametresTir &p, const std::vector<RetardImpose> &imposes)
{
    SequenceTir s;
    s.fenetre = p.fenetreEffective();
    std::vector<Detonation> detonations;
    std::vector<ChargeDansFenetre> places;
    for (const TrouTir &t : trous) {
        s.trous.push_back(Sequence(t, charge, p, imposes));
        const auto &charges = s.trous.back().charges;
        for (int d = 0; d < static_cast<int>(charges.size()); ++d) {
            const int trou = static_cast<int>(s.trous.size()) - 1;
            detonations.push_back({charges[d].retard, charges[d].etage.charge, trou});
            places.push_back({trou, d});
        }
    }
    s.chargeParRetard = CalculChargeParRetard(detonations, s.fenetre);
    for (const int i : s.chargeParRetard.detonations)
        s.fenetreMaximale.push_back(places[i]);
    return s;
}

std::vector<SequenceTir> SequencesDuReleve(const TReleve &releve, const ParametresCharge &charge,
                                           const ParametresTir &p, int numeroFront,
                                           const std::vector<RetardImpose> &imposes)
{
    std::vector<SequenceTir> sequences;
    for (const int front : FrontsDuReleve(releve))
        if (numeroFront == 0 || front == numeroFront)
            sequences.push_back(CalculSequence(TrousDuFront(releve, front, p), charge, p, imposes));
    return sequences;
}

} // namespace talvex
