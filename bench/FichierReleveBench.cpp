// Reading and writing the largest survey file (100 profiles of 99 face points, about
// 0.5 MB), built from the largest instrument text; the target is under 5 ms each.
#include "files/LectureFichierDonneesTraitees.h"
#include "files/MiseEnFormeDonneesBrutes.h"
#include "files/SauvegardeReleve.h"
#include "format/Windows1252.h"
#include "geometry/GeometrieTrou.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <memory>

using namespace talvex;

namespace
{

const FormatSettings f = FormatSettings::francais();

// The survey of the largest instrument text; without it the benchmark is skipped.
std::unique_ptr<TReleve> releveLePlusGrand(benchmark::State &etat)
{
    QFile fichier(QStringLiteral(TALVEX_SAMPLES "/largest.txt"));
    if (!fichier.open(QIODevice::ReadOnly)) {
        etat.SkipWithError("samples/largest.txt manquant");
        return nullptr;
    }
    auto brut = std::make_unique<TReleveBrut>();
    auto releve = std::make_unique<TReleve>();
    MiseEnFormeDonneesBrutes(fichier.readAll(), *brut);
    CalculReleveXYZ(*brut, *releve, 1.5);
    return releve;
}

void LectureEtCalcul(benchmark::State &etat)
{
    const auto grand = releveLePlusGrand(etat);
    if (!grand)
        return;
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("grand.rel"));
    SauvegardeReleve(*grand, nom, f);
    auto releve = std::make_unique<TReleve>();
    for (auto _ : etat) {
        releve->initialise();
        LectureFichierDonneesTraitees(nom, *releve, f);
        CalculPointsTrouReleveTraite(*releve);
        benchmark::DoNotOptimize(releve->ProfilTrous[100].PointsTrou[99].Z);
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) * QFileInfo(nom).size());
}

void Ecriture(benchmark::State &etat)
{
    const auto grand = releveLePlusGrand(etat);
    if (!grand)
        return;
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("grand.rel"));
    for (auto _ : etat)
        SauvegardeReleve(*grand, nom, f);
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations()) * QFileInfo(nom).size());
}

// The writer without the disk: text and code-page conversion only.
void TexteSeul(benchmark::State &etat)
{
    const auto grand = releveLePlusGrand(etat);
    if (!grand)
        return;
    for (auto _ : etat)
        benchmark::DoNotOptimize(VersWindows1252(TexteReleve(*grand, f)));
}

} // namespace

BENCHMARK(LectureEtCalcul)->Unit(benchmark::kMillisecond);
BENCHMARK(Ecriture)->Unit(benchmark::kMillisecond);
BENCHMARK(TexteSeul)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
