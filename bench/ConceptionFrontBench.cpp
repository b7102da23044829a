// The front design of the largest survey: 100 holes in fronts of 25 profiles of 99 face
// points, 21 inclinations each (0 to 20 degrees), setbacks 1.5 to 10.5 m.
#include "GrandReleve.h"
#include "geometry/ConceptionFront.h"

#include <benchmark/benchmark.h>

using namespace talvex;
using talvex::essai::GrandReleve;

namespace
{

const LimitesConception Limites{3.5, 2.5, 1.5, 10.5, 0, 20};

void Fronts(benchmark::State &state, int premier, int dernier)
{
    const auto releve = GrandReleve(0);
    int proposes = 0;
    for (auto _ : state) {
        proposes = 0;
        for (int front = premier; front <= dernier; ++front)
            for (const ConceptionTrou &c : ConceptionFront(*releve, front, Limites))
                proposes += c.proposition.has_value();
    }
    state.counters["trous_proposes"] = proposes;
}

} // namespace

BENCHMARK_CAPTURE(Fronts, tout_le_releve, 1, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fronts, un_front_de_25_trous, 1, 1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
