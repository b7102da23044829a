/*
 * Assembles the blast report of one front as a single numbered document. ImprimeRapportTir first
 * derives the charge parameters, firing sequences, summary and 3-D scene, then passes
 * ImprimePagesNumerotees a function that prints the sections in order. That function reads the
 * prepared data by reference, and PageSuivante separates one section from the next.
 */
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
    // The orientation is set before the new page is opened so that it applies to that page and not
    // to the one just finished.
    page.canvas().PageOrientation(orientation);
    page.canvas().NewPage();
}

} // namespace

void ImprimeRapportTir(Page &page, const DonneesRapport &d, const FormatSettings &f)
{
    const TReleve &releve = d.contexte.releve();
    const ParametresTir &p = d.contexte.parametres();
    const ParametresCharge charge = ParametresChargeDe(p);
    const ParametresControle pc = ParametresControleDe(p);
    const std::vector<SequenceTir> sequences = SequencesDuReleve(d.contexte, charge, d.front);
    // SyntheseTir keeps references to the survey, parameters, plan and check, so these must
    // outlive the printing below.
    const SyntheseTir synthese{
        releve, d.front, d.fichier, p, d.plan, d.controle, EstimeVibration(sequences, p)};
    const Scene3D scene =
        SceneDuFront(d.contexte, d.front, ParametresCarteDe(p), GeoreferenceDe(p), f);
    ImprimePagesNumerotees(page, [&](Page &pages) {
        // No PageSuivante comes first: the summary goes on the page already open, and a break here
        // would leave it blank.
        ImprimeSyntheseTir(pages, synthese, f);
        PageSuivante(pages, Orientation::Landscape);
        ImprimePageCarte(pages, d.contexte, d.front, ParametresCarteDe(p), f);
        PageSuivante(pages, Orientation::Landscape);
        ImprimePageVue3D(pages, releve, d.front, QStringLiteral("Vue 3D"), scene,
                         Camera3D::DepuisStation(scene), ParametresCarteDe(p), f);
        PageSuivante(pages, Orientation::Portrait);
        ImprimePageDessus(pages, releve, d.front, f);
        PageSuivante(pages, Orientation::Portrait);
        ImprimeCoordonneesTrous(pages, releve, d.front, p, f);
        PageSuivante(pages, Orientation::Portrait);
        ImprimeControle(pages, releve, d.front, d.controle, pc, f);
        PageSuivante(pages, Orientation::Portrait);
        DessinePlanTir(pages, releve, d.plan, charge, f);
        PageSuivante(pages, Orientation::Portrait);
        // Takes the first sequence, so `sequences` must not be empty.
        ImprimePageSequence(pages, releve, d.front, sequences.front(), p, f);
        PageSuivante(pages, Orientation::Portrait);
        ImprimeProfilsFront(pages, releve, d.front, p.banquettePrevueEffective(), f);
    });
}

} // namespace talvex
