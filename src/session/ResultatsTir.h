#pragma once

#include "geometry/ConceptionFront.h"
#include "geometry/ContexteTir.h"
#include "geometry/ControleBanquettes.h"
#include "model/ParametresTir.h"
#include "tir/PlanChargement.h"

#include <QString>
#include <optional>
#include <vector>

namespace talvex
{

// The figures of the blast, computed once for a state of the survey, its tracks and its
// parameters, and read by every window: the burden check of every hole and the charging plan.
struct ResultatsTir {
    std::vector<LigneControle> controle; // every hole, survey order
    QString erreurControle;              // why the check could not be made, or empty
    std::optional<PlanChargement> plan;  // none while the charging inputs are incomplete
    QString erreurPlan;                  // why there is no plan, or empty

    std::vector<LigneControle> controleDuFront(int numeroFront) const;
};

// The front design of one front: where to drill each hole, or why it could not be made.
struct ConceptionDuFront {
    std::vector<ConceptionTrou> trous; // survey order
    QString erreur;                    // why the design could not be made, or empty
};

// Never throws but ConceptionInterrompue, when `arret` or `suivi` asks it to stop: a figure
// that cannot be computed gives its reason instead.
ResultatsTir CalculResultats(const ContexteTir &contexte, const std::atomic<bool> *arret = nullptr);
ConceptionDuFront CalculConception(const ContexteTir &contexte, int numeroFront,
                                   const SuiviConception &suivi = {});

} // namespace talvex
