/*
 * Draws the chosen hole's profile, then lays over it in turn the detailed hole, the measured track
 * and the proposed hole, each only when asked for or present. For printing, the hole is measured
 * first and the page is left to a closure. Profile 0 stands for no hole: no profile is drawn, and
 * the page gives a reason instead.
 */
#include "affichage/VueProfilDesTrous.h"

#include "geometry/MesuresAffichees.h"
#include "model/MessageFrontSansProfil.h"
#include "print/PageProfil.h"
#include "views/DessinForages.h"
#include "views/DessinProposition.h"
#include "views/VueProfil.h"

namespace talvex
{

// Without a hole (a front that has none), nothing is drawn.
void VueProfilDesTrous::dessine(Canvas &canvas, const ContexteTir &contexte, const EtatVue &etat,
                                const FormatSettings &f)
{
    if (etat.indexProfil == 0) {
        InitialiseCanvas(canvas);
        return;
    }
    const TProfil &profil = contexte.releve().ProfilTrous[etat.indexProfil];
    afficheprofil(canvas, profil, contexte.parametres().banquettePrevueEffective(), f);
    if (etat.trouDetaille)
        dessinetrou(canvas, profil, clRed, f);
    // A null result means no measured track for this hole, and that layer is left out.
    if (const ForageMesure *forage = contexte.forages().du(profil))
        DessineForageProfil(canvas, profil, *forage);
    if (etat.proposition)
        DessineTrouPropose(canvas, profil, *etat.proposition);
}

PageVue VueProfilDesTrous::page(const ContexteTir &contexte, const EtatVue &etat,
                                const FormatSettings &f) const
{
    if (etat.indexProfil == 0)
        return {{}, Orientation::Portrait, MessageFrontSansProfil(etat.front)};
    // The closure carries these figures rather than the index, so the profile is not looked up
    // again at printing.
    const MesuresAffichees mesures =
        CalculMesuresAffichees(contexte.releve().ProfilTrous[etat.indexProfil]);
    return {[contexte, mesures, f](Page &page) {
                ImprimePageProfil(page, contexte.releve(), mesures,
                                  contexte.parametres().banquettePrevueEffective(), f,
                                  contexte.forages());
            },
            Orientation::Portrait,
            {}};
}

std::vector<EntreeLegende> VueProfilDesTrous::legende() const
{
    // Blue, green and red each have two meanings, one for a line and one for a burden. With 4 m
    // planned the band is 3.5 to 4.5 m: a burden of 5 m is blue, 4.2 m green and 3 m red.
    return {
        {clBlue, false, QStringLiteral("front ; banquette au-dessus de la bande prévue")},
        {clGreen, false, QStringLiteral("niveaux ; banquette dans la bande (prévue ± 0,5 m)")},
        {clRed, false, QStringLiteral("trou ; banquette sous la bande prévue")},
        {clPurple, false, QStringLiteral("banquette non calculable")},
        {clOrange, false, QStringLiteral("banquette prévue")},
        {clMagenta, false, QStringLiteral("forage mesuré")},
        {clTeal, true, QStringLiteral("trou proposé par la conception")},
    };
}

} // namespace talvex
