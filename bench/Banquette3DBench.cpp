// The 3-D burden check of the largest survey: 100 holes in fronts of 25 profiles of 99 face
// points, each hole with a 50-station track.
#include "GrandReleve.h"
#include "TracesForage.h"
#include "geometry/BanquetteMinimale3D.h"
#include "geometry/ControleBanquettes.h"
#include "model/Parcours.h"

#include <benchmark/benchmark.h>

#include <map>

using namespace talvex;
using talvex::essai::GrandReleve;
using talvex::essai::Traces;

namespace
{

// The surfaces of the fronts and the least burden in space of every hole.
void Espace(benchmark::State &state, double approche)
{
    const auto releve = GrandReleve(approche);
    const Forages forages = Traces(*releve);
    int hors = 0;
    for (auto _ : state) {
        std::map<int, SurfaceFront> surfaces;
        for (int f = 1; f <= 4; ++f)
            surfaces.emplace(f, SurfaceDuFront(*releve, f));
        hors = 0;
        for (int i = 1; i <= 100; ++i) {
            const TProfil &p = releve->ProfilTrous[i];
            const auto m = CalculBanquetteMinimale3D(PartieChargee(p, forages.du(p), 2.5),
                                                     surfaces.at(p.NumeroFront));
            hors += m && m->sortieMassif;
            benchmark::DoNotOptimize(m);
        }
    }
    state.counters["hors_du_massif"] = hors;
}

// The face surfaces alone: strips triangulated, boxes built.
void Surfaces(benchmark::State &state)
{
    const auto releve = GrandReleve(0);
    for (auto _ : state)
        for (int f = 1; f <= 4; ++f)
            benchmark::DoNotOptimize(SurfaceDuFront(*releve, f));
}

// The whole check as the window and talvex-cli run it: in-plane and 3-D.
void ControleComplet(benchmark::State &state, double approche)
{
    const auto releve = GrandReleve(approche);
    const Forages forages = Traces(*releve);
    const ContexteTir contexte(*releve, {}, forages);
    for (auto _ : state)
        benchmark::DoNotOptimize(ControleReleve(contexte, {3, 2.5}));
}

} // namespace

BENCHMARK_CAPTURE(Espace, trous_dans_le_massif, 0.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Espace, trous_qui_sortent, 4.1)->Unit(benchmark::kMillisecond);
BENCHMARK(Surfaces)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ControleComplet, trous_dans_le_massif, 0.0)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
