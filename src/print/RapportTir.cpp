#include "print/RapportTir.h"

#include "print/NumerotationPages.h"
#include "print/PageCarte.h"
#include "print/PageControle.h"
#include "print/PagePlanTir.h"
#include "print/PageQuatreProfils.h"
#include "print/PageSyntheseTir.h"
#include "tir/ParametresCharge.h"
#include "tir/PlanChargement.h"
#include "tir/Vibration.h"

namespace talvex
{

namespace
{

void PageSuivante(Page &page, Orientation orientation)
{
    page.canvas().PageOrientation(orientation);
    page.canvas().NewPage();
}

} // namespace

void ImprimeRapportTir(Page &page, const DonneesRapport &d, const FormatSettings &f)
{
    const ParametresTir &p = d.parametres;
    const ParametresCharge charge = ParametresChargeDe(p);
    const ParametresControle pc = ParametresControleDe(p);
    const SyntheseTir synthese{
        d.releve, d.front, d.fichier, p, d.plan, d.controle, EstimeVibration(d.plan, p)};
    ImprimePagesNumerotees(page, [&](Page &pages) {
        ImprimeSyntheseTir(pages, synthese, f);
        PageSuivante(pages, Orientation::Landscape);
        ImprimePageCarte(pages, d.releve, d.front, ParametresCarteDe(p), d.forages, f,
                         d.faces ? *d.faces : FacesScannees{});
        PageSuivante(pages, Orientation::Portrait);
        ImprimeControle(pages, d.releve, d.front, d.controle, pc, f);
        PageSuivante(pages, Orientation::Portrait);
        DessinePlanTir(pages, d.releve, d.plan, charge, f);
        PageSuivante(pages, Orientation::Portrait);
        ImprimeProfilsFront(pages, d.releve, d.front, p.banquettePrevueEffective(), f);
    });
}

} // namespace talvex
