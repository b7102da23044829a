#include "session/ResultatsTir.h"

#include "format/ErreurConversion.h"
#include "geometry/LimitesConceptionVides.h"

namespace talvex
{

std::vector<LigneControle> ResultatsTir::controleDuFront(int numeroFront) const
{
    std::vector<LigneControle> lignes;
    for (const LigneControle &l : controle)
        if (l.numeroFront == numeroFront)
            lignes.push_back(l);
    return lignes;
}

ResultatsTir CalculResultats(const TReleve &releve, const ParametresTir &p, const Forages &forages,
                             const FacesScannees &faces)
{
    ResultatsTir r;
    // One place that turns a failed computation into a text the windows show, rather than a
    // box at each of their refreshes.
    try {
        r.controle = ControleReleve(releve, ParametresControleDe(p), forages, faces);
    } catch (const ErreurConversion &e) {
        r.erreurControle = r.erreurPlan = e.message();
        return r;
    }
    try {
        r.plan = PlanDesLignes(releve, r.controle, ParametresChargeDe(p));
    } catch (const ErreurConversion &e) {
        r.erreurPlan = e.message();
    }
    return r;
}

ConceptionDuFront CalculConception(const TReleve &releve, int numeroFront, const ParametresTir &p,
                                   const Forages &forages, const FacesScannees &faces,
                                   const SuiviConception &suivi)
{
    ConceptionDuFront c;
    // The window names the limits by their fields' labels.
    c.erreur = LimitesConceptionVides(p, [](const DescriptionParametre &d) { return d.libelle; });
    if (!c.erreur.isEmpty())
        return c;
    try {
        c.trous =
            ConceptionFront(releve, numeroFront, LimitesConceptionDe(p), forages, faces, suivi);
    } catch (const ErreurConversion &e) {
        c.erreur = e.message();
    }
    return c;
}

} // namespace talvex
