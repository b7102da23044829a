#pragma once

#include "geometry/ControleBanquettes.h"
#include "geometry/Forages.h"
#include "model/Releve.h"
#include "tir/ChargeTrou.h"

#include <QString>

#include <optional>
#include <vector>

namespace talvex
{

struct LigneCharge {
    int indexProfil = 0; // into ProfilTrous; behind the front, the profile the hole stands behind
    int numeroFront = 0;
    int numeroTrou = 0;
    ChargeCalculee calcul;
    int rangee = 1;   // 1 is the front row
    int position = 0; // place in its row from 1, for the holes behind the front

    bool derriere() const { return rangee > 1; }
    // The hole's number in the front row, "F1-R2-T3" behind it.
    QString nom() const;
};

struct TotauxFront {
    int numeroFront = 0;
    double chargeTotale = 0;
    double volumeTotal = 0;                 // holes with a positive volume only
    std::optional<double> consommation;     // total charge over total volume, kg/m3
    std::optional<double> distanceSecurite; // largest; none when a hole has no bound
};

struct PlanChargement {
    // Profile order, each front's rows behind it after its last front hole.
    std::vector<LigneCharge> trous;
    std::vector<TotauxFront> fronts; // in the order their first hole comes

    bool enDefaut() const;
};

// The plan of every profile in use, or of front `numeroFront` alone when it is not 0. Each
// hole's burden is its burden check's: the smaller of the in-plane and 3-D minima over the
// charged part, along its imported track when it has one; out of the rock when either
// check says so. A hole longer than LongueurForeeMaximale throws ErreurConversion.
PlanChargement CalculPlanChargement(const ContexteTir &contexte, const ParametresCharge &p,
                                    int numeroFront = 0);

// The plan of the holes of a burden check already made (its rows, in survey order), whose
// threshold and stemming must be those of `p`, with the rows behind each front of `p.maille`:
// their burden is the pattern's, their volume the burden x spacing x face height of the front
// hole(s) they stand behind.
PlanChargement PlanDesLignes(const TReleve &releve, const std::vector<LigneControle> &lignes,
                             const ParametresCharge &p);

// The holes and the totals of one front of a plan.
PlanChargement PlanDuFront(const PlanChargement &plan, int numeroFront);

} // namespace talvex
