/*
 * Builds the charging plan from the rows of a burden check. Each row becomes a charged front hole,
 * then the rows behind each front are generated, charged and inserted, and last the totals are
 * summed per front. That order matters, because the totals read the finished hole list.
 */
#include "tir/PlanChargement.h"

#include "geometry/ControleBanquettes.h"
#include "geometry/MesuresTir.h"
#include "tir/TrouTir.h"
#include "tir/TrousDuTir.h"
#include "tir/VolumeAffiche.h"

#include <algorithm>

namespace talvex
{

namespace
{

// The burden check of the plan's holes, every profile in use or one front's, in survey
// order: the plan's burden is the one the check's status goes by.
std::vector<LigneControle> Controles(const ContexteTir &contexte, const ParametresCharge &p,
                                     int numeroFront)
{
    // The same threshold and stemming as the plan's, so the burden is measured over the part that
    // the plan charges.
    const ParametresControle controle{p.seuil, p.bourrage};
    return numeroFront == 0 ? ControleReleve(contexte, controle)
                            : ControleFront(contexte, numeroFront, controle);
}

void Ajoute(TotauxFront &t, const ChargeCalculee &c, bool &sansBorne)
{
    t.chargeTotale += c.charge;
    if (c.volume && *c.volume > 0)
        t.volumeTotal += *c.volume;
    // A hole with no distance makes the front unbounded only if it is charged. An uncharged one
    // throws nothing and leaves the other holes' maximum standing.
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

// The rows behind a front, charged, right after its last hole of the front row.
void AjouteRangees(std::vector<LigneCharge> &trous, const TReleve &releve, int front,
                   const ParametresCharge &p)
{
    // The count includes the front row, so 1 means nothing stands behind it.
    if (p.maille.rangees < 2)
        return;
    std::vector<LigneCharge> rangees;
    for (const TrouTir &t : RangeesArriere(TrousDuRangAvant(releve, front, false), p.maille)) {
        // The burden here comes from the pattern and not from a measured face, so the hole is
        // never marked out of the rock.
        const DonneesTrou trou{t.longueurForee, t.volume, t.inclinaison, t.banquette, false};
        rangees.push_back(
            {t.indexProfil, front, t.numeroTrou, CalculChargeTrou(trou, p), t.rangee, t.position});
    }
    // The base() of a reverse iterator is the place just after the element found: with holes of
    // fronts 1, 1, 2, front 1 gives index 2, ahead of front 2's hole. It is searched again on each
    // call, since earlier insertions shift the places.
    const auto dernier = std::find_if(trous.rbegin(), trous.rend(), [front](const LigneCharge &l) {
                             return l.numeroFront == front;
                         }).base();
    trous.insert(dernier, rangees.begin(), rangees.end());
}

TotauxFront Totaux(const std::vector<LigneCharge> &trous, int numeroFront)
{
    TotauxFront t;
    t.numeroFront = numeroFront;
    bool sansBorne = false;
    // The rows behind carry their front's number, so they count here too.
    for (const LigneCharge &l : trous)
        if (l.numeroFront == numeroFront)
            Ajoute(t, l.calcul, sansBorne);
    // Left empty without a volume, which also avoids dividing by zero.
    if (t.volumeTotal > 0)
        t.consommation = t.chargeTotale / t.volumeTotal;
    // A charged hole out of the rock throws without bound: no figure would be safe.
    if (sansBorne)
        t.distanceSecurite.reset();
    return t;
}

} // namespace

QString LigneCharge::nom() const
{
    return derriere() ? NomTrouRangee(numeroFront, rangee, position) : QString::number(numeroTrou);
}

bool PlanChargement::enDefaut() const
{
    return std::any_of(trous.begin(), trous.end(),
                       [](const LigneCharge &l) { return l.calcul.enDefaut(); });
}

PlanChargement CalculPlanChargement(const ContexteTir &contexte, const ParametresCharge &p,
                                    int numeroFront)
{
    return PlanDesLignes(contexte.releve(), Controles(contexte, p, numeroFront), p);
}

PlanChargement PlanDesLignes(const TReleve &releve, const std::vector<LigneControle> &lignes,
                             const ParametresCharge &p)
{
    PlanChargement plan;
    plan.trous.reserve(lignes.size());
    for (const LigneControle &ligne : lignes) {
        // The index is used as it comes, so the rows must be from a check of this same survey.
        const TProfil &profil = releve.ProfilTrous[ligne.indexProfil];
        const DonneesTrou trou{LongueurForeeEffective(profil), VolumeAffiche(profil),
                               profil.Inclinaison, BanquetteRetenue(ligne), SortDuMassif(ligne)};
        // Row and position keep their defaults, 1 and 0, which is what makes derriere() false for
        // these holes.
        plan.trous.push_back(
            {ligne.indexProfil, ligne.numeroFront, ligne.numeroTrou, CalculChargeTrou(trou, p)});
    }
    // Listed before any insertion, since AjouteRangees changes the vector that Fronts reads.
    const std::vector<int> fronts = Fronts(plan.trous);
    for (const int front : fronts)
        AjouteRangees(plan.trous, releve, front, p);
    for (const int front : fronts)
        plan.fronts.push_back(Totaux(plan.trous, front));
    return plan;
}

PlanChargement PlanDuFront(const PlanChargement &plan, int numeroFront)
{
    PlanChargement front;
    for (const LigneCharge &l : plan.trous)
        if (l.numeroFront == numeroFront)
            front.trous.push_back(l);
    // Totals are copied, not summed again; a front absent from the plan gives an empty result.
    for (const TotauxFront &t : plan.fronts)
        if (t.numeroFront == numeroFront)
            front.fronts.push_back(t);
    return front;
}

} // namespace talvex
