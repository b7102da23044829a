// The companion's JSON of the largest survey file (100 profiles of 99 points, about 1 MB of
// JSON, converted from the largest instrument text), written in the process as
// `talvex-cli json` does once the file is read; the target is under 3 ms.
#include "FormatsFichier.h"
#include "JsonReleve.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <memory>

using namespace talvex;

namespace
{

void EcritureDuJson(benchmark::State &etat)
{
    const FormatSettings f = FormatSettings::francais();
    auto releve = std::make_unique<TReleve>();
    ChargementReleve(FormatParNom(QStringLiteral("instrument")).lecture,
                     QStringLiteral(TALVEX_SAMPLES "/largest.txt"), *releve, f);
    // Through the survey file, whose three decimals the JSON then shows.
    const QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("largest.rel"));
    const FormatFichier &rel = FormatParNom(QStringLiteral("rel"));
    rel.ecrire(*releve, fichier, f);
    ChargementReleve(rel.lecture, fichier, *releve, f);
    size_t octets = 0;
    for (auto _ : etat) {
        const std::string texte = JsonReleve(*releve, f);
        octets = texte.size();
        benchmark::DoNotOptimize(texte.data());
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * octets));
}

} // namespace

BENCHMARK(EcritureDuJson)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
