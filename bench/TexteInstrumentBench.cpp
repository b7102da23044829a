// Parsing and converting the largest instrument text (100 profiles of 100 measures), as
// "Profil des trous" does after a transfer; the target is well under 5 ms.
#include "files/MiseEnFormeDonneesBrutes.h"
#include "geometry/GeometrieTrou.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <memory>

using namespace talvex;

namespace
{

QByteArray texteLePlusGrand()
{
    QFile fichier(QStringLiteral(TALVEX_SAMPLES "/largest.txt"));
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    return fichier.readAll();
}

void ParseEtConversion(benchmark::State &etat)
{
    const QByteArray texte = texteLePlusGrand();
    if (texte.isEmpty()) {
        etat.SkipWithError("samples/largest.txt manquant");
        return;
    }
    auto brut = std::make_unique<TReleveBrut>();
    auto releve = std::make_unique<TReleve>();
    for (auto _ : etat) {
        releve->initialise();
        MiseEnFormeDonneesBrutes(texte, *brut);
        CalculReleveXYZ(*brut, *releve, 1.5);
        benchmark::DoNotOptimize(releve->ProfilTrous[100].PointsTrou[99].Z);
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) * texte.size());
}

} // namespace

BENCHMARK(ParseEtConversion)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
