// Scanned faces on generated scans of the largest survey's face: reading binary PLY and LAS,
// the face of one front from 10 million points, and the 3-D check against a 2-million-point
// scan beside the check against the profile band.
#include "../tests/files/ScansEssai.h"
#include "GrandReleve.h"
#include "files/FaceScanneeReleve.h"
#include "files/LectureScan.h"
#include "geometry/ControleBanquettes.h"
#include "geometry/CorridorScan.h"
#include "geometry/CouvertureScan.h"
#include "geometry/EcartScan.h"
#include "geometry/ReductionScan.h"
#include "geometry/TriangulationScan.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <malloc.h>
#include <numbers>
#include <random>

using namespace talvex;

namespace
{

// The largest survey's face, smooth, over -32 to 32 degrees and 1 m below the toe to 1 m above
// the crest, sampled at random.
std::vector<Vecteur3> ScanGrandReleve(size_t n)
{
    std::mt19937 alea(11);
    std::uniform_real_distribution<double> angle(-32, 32), hauteur(-1, 16);
    std::vector<Vecteur3> points;
    points.reserve(n);
    for (size_t k = 0; k < n; ++k) {
        const double a = angle(alea) * std::numbers::pi / 180, z = hauteur(alea);
        const double d = 40 - std::tan(15 * std::numbers::pi / 180) * (15 - z);
        points.push_back({d * std::cos(a), -d * std::sin(a), z});
    }
    return points;
}

// Bytes held by the allocator, the blocks it maps on their own (the large vectors) included.
size_t Occupes()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

QString Fichier(const QTemporaryDir &dossier, const char *nom, const QByteArray &octets)
{
    const QString chemin = dossier.filePath(QString::fromLatin1(nom));
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
        std::abort();
    return chemin;
}

void Lecture(benchmark::State &state, bool las)
{
    QTemporaryDir dossier;
    ::essai::Patch p;
    p.points = ScanGrandReleve(4'000'000);
    const QString chemin =
        las ? Fichier(dossier, "s.las", ::essai::Las(p, {2, 0, 20}))
            : Fichier(dossier, "s.ply", ::essai::Ply(p, ::essai::Codage::PetitBoutiste, true));
    for (auto _ : state)
        benchmark::DoNotOptimize(LectureScan(chemin).points.size());
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(p.points.size()));
}

void LecturePly(benchmark::State &state)
{
    Lecture(state, false);
}
BENCHMARK(LecturePly)->Unit(benchmark::kMillisecond);

void LectureLas(benchmark::State &state)
{
    Lecture(state, true);
}
BENCHMARK(LectureLas)->Unit(benchmark::kMillisecond);

// The points as the reading hands them over, then the face triangulated.
void FaceDUnFront10M(benchmark::State &state)
{
    const auto releve = talvex::essai::GrandReleve(0);
    const std::vector<Vecteur3> scan = ScanGrandReleve(10'000'000);
    const Boite corridor = CorridorsDesFronts(*releve, 20).at(1);
    size_t retenus = 0, triangles = 0, octets = 0, octetsFace = 0;
    for (auto _ : state) {
        // What the reduction holds once every point went through it: the points kept and the
        // grid's cells.
        const size_t avant = Occupes();
        ReductionScan reduction(std::nullopt, {corridor}, 0.05);
        ScanFace lu;
        lu.tri = &reduction;
        for (const Vecteur3 &p : scan)
            lu.ajoutePoint(p);
        octets = Occupes() - avant;
        retenus = lu.points.size();
        // And what the face made of them holds: its points, triangles, boxes and tree.
        const size_t avantFace = Occupes();
        const SurfaceFront face = TriangulationScan(lu.points, 4);
        octetsFace = Occupes() - avantFace;
        triangles = face.nombreTriangles();
    }
    state.counters["retenus"] = static_cast<double>(retenus);
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["octets_par_point_retenu"] =
        static_cast<double>(octets) / static_cast<double>(retenus);
    state.counters["octets_face_par_point"] =
        static_cast<double>(octetsFace) / static_cast<double>(retenus);
}
BENCHMARK(FaceDUnFront10M)->Unit(benchmark::kMillisecond);

FacesScannees FacesDe(const TReleve &releve, size_t n)
{
    FacesScannees faces;
    const std::vector<Vecteur3> scan = ScanGrandReleve(n);
    for (const auto &[front, corridor] : CorridorsDesFronts(releve, 20)) {
        ReductionScan reduction(std::nullopt, {corridor}, 0.05);
        std::vector<Vecteur3> gardes;
        for (Vecteur3 p : scan)
            if (reduction.garde(p, gardes))
                gardes.push_back(p);
        faces.ajoute(front, TriangulationScan(gardes, 4));
    }
    return faces;
}

// `ecarts`: the profiles' distances to the scan measured with the faces, as the reading does.
void Controle(benchmark::State &state, bool scan, bool ecarts = true)
{
    const auto releve = talvex::essai::GrandReleve(0);
    FacesScannees faces = scan ? FacesDe(*releve, 2'000'000) : FacesScannees{};
    if (ecarts)
        faces.mesureEcarts(*releve);
    const ContexteTir contexte(*releve, {}, {}, {}, faces);
    for (auto _ : state)
        benchmark::DoNotOptimize(ControleReleve(contexte, {3, 2}));
}

void ControleBande(benchmark::State &state)
{
    Controle(state, false);
}
BENCHMARK(ControleBande)->Unit(benchmark::kMillisecond);

void ControleScan2M(benchmark::State &state)
{
    Controle(state, true);
}
BENCHMARK(ControleScan2M)->Unit(benchmark::kMillisecond);

// Faces made without the reading, the distances measured by the check itself.
void ControleScan2MEcartsAMesurer(benchmark::State &state)
{
    Controle(state, true, false);
}
BENCHMARK(ControleScan2MEcartsAMesurer)->Unit(benchmark::kMillisecond);

// The parts of the check against the scan, each over every hole.
template <typename Partie> void Parties(benchmark::State &state, Partie partie)
{
    const auto releve = talvex::essai::GrandReleve(0);
    const FacesScannees faces = FacesDe(*releve, 2'000'000);
    for (auto _ : state)
        for (int i = 1; i <= 100; ++i) {
            const TProfil &p = releve->ProfilTrous[i];
            partie(p, PartieChargee(p, nullptr, 2), *faces.du(p.NumeroFront));
        }
}

void Minimum3DScan(benchmark::State &state)
{
    Parties(state, [](const TProfil &, const TraceTrou &t, const SurfaceFront &s) {
        benchmark::DoNotOptimize(CalculBanquetteMinimale3D(t, s));
    });
}
BENCHMARK(Minimum3DScan)->Unit(benchmark::kMillisecond);

void CouvertureScan(benchmark::State &state)
{
    Parties(state, [](const TProfil &p, const TraceTrou &t, const SurfaceFront &s) {
        benchmark::DoNotOptimize(FaceCouverte(p, t, s, 12));
    });
}
BENCHMARK(CouvertureScan)->Unit(benchmark::kMillisecond);

void EcartScan(benchmark::State &state)
{
    Parties(state, [](const TProfil &p, const TraceTrou &, const SurfaceFront &s) {
        benchmark::DoNotOptimize(EcartProfilScan(p, s));
    });
}
BENCHMARK(EcartScan)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
