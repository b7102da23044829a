// The charging plan of the largest survey: 100 holes over 4 fronts, 99 face points each,
// minimum burdens included.
#include "ReleveExemple.h"
#include "tir/PlanChargement.h"

#include <benchmark/benchmark.h>

using namespace talvex;

namespace
{

void Plan(benchmark::State &state)
{
    const auto releve = essai::ReleveExemple(100, 99, 4);
    const ParametresCharge p = ParametresParDefaut(115, 1.2);
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculPlanChargement(*releve, p));
    const PlanChargement plan = CalculPlanChargement(*releve, p);
    state.counters["trous"] = static_cast<double>(plan.trous.size());
    int alertes = 0;
    for (const LigneCharge &l : plan.trous)
        alertes += l.calcul.enDefaut();
    state.counters["en_alerte"] = alertes;
}

} // namespace

BENCHMARK(Plan)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
