// The charging plan of the largest survey, the burden of every hole from its check, in its
// plane and in 3-D: 100 holes over 4 fronts, 99 face points each.
#include "GrandReleve.h"
#include "ReleveExemple.h"
#include "TracesForage.h"
#include "tir/PlanChargement.h"

#include <benchmark/benchmark.h>

using namespace talvex;

namespace
{

void Mesure(benchmark::State &state, const TReleve &releve, const Forages &forages)
{
    const ParametresCharge p = ParametresParDefaut(115, 1.2);
    const ContexteTir contexte(releve, {}, forages);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculPlanChargement(contexte, p, 0));
    const PlanChargement plan = CalculPlanChargement(contexte, p, 0);
    state.counters["trous"] = static_cast<double>(plan.trous.size());
    int alertes = 0;
    for (const LigneCharge &l : plan.trous)
        alertes += l.calcul.enDefaut();
    state.counters["en_alerte"] = alertes;
}

// The sample generator's survey, holes as designed.
void Plan(benchmark::State &state)
{
    Mesure(state, *essai::ReleveExemple(100, 99, 4), {});
}

// Fronts of 25 profiles, every hole with a 50-station track.
void PlanAvecForages(benchmark::State &state)
{
    const auto releve = essai::GrandReleve(0);
    Mesure(state, *releve, essai::Traces(*releve));
}

} // namespace

BENCHMARK(Plan)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanAvecForages)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
