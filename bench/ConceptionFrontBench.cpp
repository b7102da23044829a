// The front design of the largest survey: 100 holes in fronts of 25 profiles of 99 face
// points, 21 inclinations each (0 to 20 degrees), setbacks 1.5 to 10.5 m; then the widest
// limits the parameters allow (0 to 89 degrees, setbacks 0 to 100 m), where steep holes leave
// the rock over most of the setbacks. Both by the burden criterion and by the deviation, the
// latter with the default admitted minimum (B - 0.5).
#include "GrandReleve.h"
#include "geometry/ConceptionFront.h"

#include <benchmark/benchmark.h>

using namespace talvex;
using talvex::essai::GrandReleve;

namespace
{

const LimitesConception Limites{3.5, 2.5, 1.5, 10.5, 0, 20};
const LimitesConception LimitesLarges{3.5, 2.5, 0, 100, 0, 89};

LimitesConception ParEcart(LimitesConception l)
{
    l.critere = ChoixCritereConception::Ecart;
    l.banquetteMinimale = l.banquette - 0.5;
    return l;
}

void Fronts(benchmark::State &state, int premier, int dernier, LimitesConception limites)
{
    const auto releve = GrandReleve(0);
    int proposes = 0;
    const ContexteTir contexte(*releve);
    for (auto _ : state) {
        proposes = 0;
        for (int front = premier; front <= dernier; ++front)
            for (const ConceptionTrou &c : ConceptionFront(contexte, front, limites))
                proposes += c.proposition.has_value();
    }
    state.counters["trous_proposes"] = proposes;
}

} // namespace

BENCHMARK_CAPTURE(Fronts, tout_le_releve, 1, 4, Limites)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fronts, un_front_de_25_trous, 1, 1, Limites)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fronts, un_front_limites_larges, 1, 1, LimitesLarges)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Fronts, un_front_ecart, 1, 1, ParEcart(Limites))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fronts, un_front_limites_larges_ecart, 1, 1, ParEcart(LimitesLarges))
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
