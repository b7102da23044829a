/*
 * Draws a front from above in layers, the front, then the measured tracks, then the holes with
 * their times, and prepares its printed page. Trous decides which holes are laid over the front,
 * and its result also shapes the frame, which takes in the points behind the front. The same frame
 * serves the three layers, so they line up.
 */
#include "affichage/VueDeDessus.h"

#include "model/MessageFrontSansProfil.h"
#include "print/PageDessus.h"
#include "print/PageTableau.h"
#include "print/TrousDessus.h"
#include "tir/TrousDuTir.h"
#include "views/DessinForages.h"
#include "views/RepereDessus.h"
#include "views/VueDessus.h"

namespace talvex
{

std::vector<TrouDessus> VueDeDessus::Trous(const ContexteTir &contexte, const EtatVue &etat)
{
    const ParametresTir &p = contexte.parametres();
    // Rows without a burden between them cannot be placed: the plan's window says why.
    ParametresTir placees = p;
    // Negated so that a NaN burden would drop the rows too. Only this copy changes: TrousDessus
    // still receives the parameters as given.
    if (!(p.banquetteRangeesEffective() > 0))
        placees.rangees.reset();
    // One row without times adds nothing to the front. With the sequence on, even a single row
    // goes on, as its holes carry firing times.
    if (!etat.sequence && placees.rangeesEffectives() < 2)
        return {};
    return TrousDessus(TrousDuFront(contexte.releve(), etat.front, placees), p,
                       etat.sequence ? contexte.retards() : std::vector<RetardImpose>{},
                       etat.sequence);
}

void VueDeDessus::dessine(Canvas &canvas, const ContexteTir &contexte, const EtatVue &etat,
                          const FormatSettings &f)
{
    const TReleve &releve = contexte.releve();
    const std::vector<TrouDessus> trous = Trous(contexte, etat);
    const RepereDessus r(releve, etat.front, PointsDerriere(trous));
    DessineVuededessus(canvas, releve, etat.front, r);
    if (!contexte.forages().vide())
        DessineForagesDessus(canvas, releve, etat.front, contexte.forages(), r);
    DessineSequenceDessus(canvas, r, trous, f);
}

// The page draws the rows behind the front, never the times.
PageVue VueDeDessus::page(const ContexteTir &contexte, const EtatVue &etat,
                          const FormatSettings &f) const
{
    if (PremierProfilDuFront(contexte.releve(), etat.front) == 0)
        return {{}, Orientation::Portrait, MessageFrontSansProfil(etat.front)};
    const int front = etat.front;
    // The rows behind are worked out when the page is drawn, from the context the closure holds.
    return {[contexte, front, f](Page &page) {
                ImprimePageDessus(page, contexte.releve(), front, f,
                                  TrousDerriere(contexte.releve(), front, contexte.parametres()),
                                  contexte.forages());
            },
            Orientation::Portrait,
            {}};
}

std::vector<EntreeLegende> VueDeDessus::legende() const
{
    return {
        {clRed, false, QStringLiteral("trous, numérotés")},
        {clBlue, false, QStringLiteral("front de chaque profil")},
        {clGreen, false, QStringLiteral("premiers points du front")},
        {clMagenta, false, QStringLiteral("forages mesurés")},
    };
}

} // namespace talvex
