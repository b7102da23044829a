// The burden check of the largest survey: 100 holes, 99 face points each.
#include "GrandReleve.h"
#include "geometry/ControleBanquettes.h"

#include <benchmark/benchmark.h>

using namespace talvex;
using talvex::essai::GrandReleve;

namespace
{

// Times ControleReleve alone: the survey and its context are built once before the loop, so their
// cost stays out of the figure.
void Controle(benchmark::State &state, double approche, double bourrage)
{
    const auto releve = GrandReleve(approche);
    const ContexteTir contexte(*releve);
    for (auto _ : state)
        benchmark::DoNotOptimize(ControleReleve(contexte, {3, bourrage}));
    // Counted by one more check after the loop, outside the timing, so the report shows how many
    // lines of this case are HorsMassif.
    int hors = 0;
    for (const LigneControle &ligne : ControleReleve(contexte, {3, bourrage}))
        hors += ligne.etat == EtatBanquette::HorsMassif;
    state.counters["hors_du_massif"] = hors;
}

} // namespace

BENCHMARK_CAPTURE(Controle, trous_dans_le_massif, 0.0, 2.5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Controle, trous_qui_sortent, 4.1, 0.0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
