#include "print/RapportTir.h"

#include "print/NumerotationPages.h"
#include "print/PageCarte.h"
#include "print/PageControle.h"
#include "print/PageCoordonneesTrous.h"
#include "print/PageDessus.h"
#include "print/PagePlanTir.h"
#include "print/PageQuatreProfils.h"
#include "print/PageSequenceTir.h"
#include "print/PageSyntheseTir.h"
#include "print/PageVue3D.h"
#include "tir/ParametresCharge.h"
#include "tir/PlanChargement.h"
#include "tir/SequenceTir.h"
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
    const std::vector<SequenceTir> sequences =
        SequencesDuReleve(d.releve, charge, p, d.front, d.retards);
    const SyntheseTir synthese{
        d.releve, d.front, d.fichier, p, d.plan, d.controle, EstimeVibration(sequences, p)};
    const Scene3D scene =
        SceneDuFront(d.releve, d.front, ParametresCarteDe(p), d.forages, GeoreferenceDe(p), f);
    ImprimePagesNumerotees(page, [&](Page &pages) {
        ImprimeSyntheseTir(pages, synthese, f);
        PageSuivante(pages, Orientation::Landscape);
        ImprimePageCarte(pages, d.releve, d.front, ParametresCarteDe(p), d.forages, f,
                         d.faces ? *d.faces : FacesScannees{});
        PageSuivante(pages, Orientation::Landscape);
        ImprimePageVue3D(pages, d.releve, d.front, QStringLiteral("Vue 3D"), scene,
                         Camera3D::DepuisStation(scene), ParametresCarteDe(p), f);
        PageSuivante(pages, Orientation::Portrait);
        ImprimePageDessus(pages, d.releve, d.front, f);
        PageSuivante(pages, Orientation::Portrait);
        ImprimeCoordonneesTrous(pages, d.releve, d.front, p, f);
        PageSuivante(pages, Orientation::Portrait);
        ImprimeControle(pages, d.releve, d.front, d.controle, pc, f);
        PageSuivante(pages, Orientation::Portrait);
        DessinePlanTir(pages, d.releve, d.plan, charge, f);
        PageSuivante(pages, Orientation::Portrait);
        ImprimePageSequence(pages, d.releve, d.front, sequences.front(), p, f);
        PageSuivante(pages, Orientation::Portrait);
        ImprimeProfilsFront(pages, d.releve, d.front, p.banquettePrevueEffective(), f);
    });
}

} // namespace talvex
