/*
 * Draws the burden map, keeps the holes that drawing returned so that a click can be matched to
 * one, and prepares the printed page. A click is answered from the last drawing, so dessine must
 * run before trouSous can find a hole.
 */
#include "affichage/VueCarteBanquettes.h"

#include "model/MessageFrontSansProfil.h"
#include "print/PageCarte.h"
#include "print/PageTableau.h"
#include "views/TrouCarteSous.h"

namespace talvex
{

void VueCarteBanquettes::dessine(Canvas &canvas, const ContexteTir &contexte, const EtatVue &etat,
                                 const FormatSettings &f)
{
    trous_ = DessineCarteBanquettes(canvas, contexte, etat.front,
                                    ParametresCarteDe(contexte.parametres()), f);
}

int VueCarteBanquettes::trouSous(QPoint point) const
{
    const TrouCarte *trou = TrouCarteSous(trous_, point);
    return trou ? trou->indexProfil : 0;
}

PageVue VueCarteBanquettes::page(const ContexteTir &contexte, const EtatVue &etat,
                                 const FormatSettings &f) const
{
    if (PremierProfilDuFront(contexte.releve(), etat.front) == 0)
        return {{}, Orientation::Landscape, MessageFrontSansProfil(etat.front)};
    const int front = etat.front;
    // The closure holds its own context, front and format, since it may run after the arguments of
    // this call are gone.
    return {[contexte, front, f](Page &page) {
                ImprimePageCarte(page, contexte, front, ParametresCarteDe(contexte.parametres()),
                                 f);
            },
            Orientation::Landscape,
            {}};
}

} // namespace talvex
