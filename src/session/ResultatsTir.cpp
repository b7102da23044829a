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

ResultatsTir CalculResultats(const ContexteTir &contexte, const std::atomic<bool> *arret)
{
    const TReleve &releve = contexte.releve();
    const ParametresTir &p = contexte.parametres();
    ResultatsTir r;
    // One place that turns a failed computation into a text the windows show, rather than a
    // box at each of their refreshes.
    try {
        r.controle = ControleReleve(contexte, ParametresControleDe(p), arret);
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

ConceptionDuFront CalculConception(const ContexteTir &contexte, int numeroFront,
                                   const SuiviConception &suivi)
{
    const ParametresTir &p = contexte.parametres();
    ConceptionDuFront c;
    // The window names the limits by their fields' labels.
    c.erreur = LimitesConceptionVides(p, [](const DescriptionParametre &d) { return d.libelle; });
    if (!c.erreur.isEmpty())
        return c;
    try {
        c.trous = ConceptionFront(contexte, numeroFront, LimitesConceptionDe(p), suivi);
    } catch (const ErreurConversion &e) {
        c.erreur = e.message();
    }
    return c;
}

} // namespace talvex
