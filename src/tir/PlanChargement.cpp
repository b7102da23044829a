#include "tir/PlanChargement.h"

#include "geometry/MesuresTir.h"
#include "model/Parcours.h"
#include "tir/MinimumsCharges.h"
#include "tir/VolumeAffiche.h"

#include <algorithm>

namespace talvex
{

namespace
{

// The profiles the burden check walks, in survey order.
std::vector<int> ProfilsDuPlan(const TReleve &releve, int numeroFront)
{
    std::vector<int> index;
    const int dernier = DernierProfilParFront(releve);
    for (int i = 1; i <= dernier; ++i) {
        const int front = releve.ProfilTrous[i].NumeroFront;
        if (front != 0 && (numeroFront == 0 || front == numeroFront))
            index.push_back(i);
    }
    return index;
}

void Ajoute(TotauxFront &t, const ChargeCalculee &c, bool &sansBorne)
{
    t.chargeTotale += c.charge;
    if (c.volume && *c.volume > 0)
        t.volumeTotal += *c.volume;
    if (c.distanceSecurite)
        t.distanceSecurite = std::max(t.distanceSecurite.value_or(0), *c.distanceSecurite);
    else if (c.longueurChargee > 0)
        sansBorne = true;
}

// Front numbers in the order their first hole comes.
std::vector<int> Fronts(const std::vector<LigneCharge> &trous)
{
    std::vector<int> fronts;
    for (const LigneCharge &l : trous)
        if (std::find(fronts.begin(), fronts.end(), l.numeroFront) == fronts.end())
            fronts.push_back(l.numeroFront);
    return fronts;
}

TotauxFront Totaux(const std::vector<LigneCharge> &trous, int numeroFront)
{
    TotauxFront t;
    t.numeroFront = numeroFront;
    bool sansBorne = false;
    for (const LigneCharge &l : trous)
        if (l.numeroFront == numeroFront)
            Ajoute(t, l.calcul, sansBorne);
    if (t.volumeTotal > 0)
        t.consommation = t.chargeTotale / t.volumeTotal;
    // A charged hole out of the rock throws without bound: no figure would be safe.
    if (sansBorne)
        t.distanceSecurite.reset();
    return t;
}

} // namespace

bool PlanChargement::enDefaut() const
{
    return std::any_of(trous.begin(), trous.end(),
                       [](const LigneCharge &l) { return l.calcul.enDefaut(); });
}

PlanChargement CalculPlanChargement(const TReleve &releve, const ParametresCharge &p,
                                    int numeroFront)
{
    const std::vector<int> index = ProfilsDuPlan(releve, numeroFront);
    const std::vector<MinimumCharge> minimums = MinimumsCharges(releve, index, p.bourrage);
    PlanChargement plan;
    plan.trous.reserve(index.size());
    for (size_t n = 0; n < index.size(); ++n) {
        const TProfil &profil = releve.ProfilTrous[index[n]];
        const DonneesTrou trou{LongueurForeeEffective(profil), VolumeAffiche(profil),
                               profil.Inclinaison, minimums[n].banquette, minimums[n].horsMassif};
        plan.trous.push_back(
            {index[n], profil.NumeroFront, profil.NumeroTrou, CalculChargeTrou(trou, p)});
    }
    for (const int front : Fronts(plan.trous))
        plan.fronts.push_back(Totaux(plan.trous, front));
    return plan;
}

} // namespace talvex
