// The point of the face under the mouse on a scanned face of a million triangles: by a pass
// over every triangle, through the tree of boxes, and the tree's building.
#include "../tests/commun/FaceOndulee.h"
#include "scene3d/ArbreFace3D.h"
#include "scene3d/Selection3D.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace talvex;

namespace
{

constexpr int L = 900;
constexpr int H = 650;

// A waved face of about a million triangles, 70 m long and 35 m high.
std::shared_ptr<const Scene3D> FaceScannee()
{
    static const auto face = std::make_shared<const Scene3D>(essai::FaceOndulee(708));
    return face;
}

// The mouse swept over the face: the pixels of points spread across it.
template <typename Sous> void Survol(benchmark::State &state, Sous sous)
{
    const Camera3D camera = Camera3D::DepuisStation(*FaceScannee());
    long long pas = 0;
    long long touches = 0;
    for (auto _ : state) {
        const Vecteur3 vise{30, static_cast<double>((pas * 37) % 700) / 10,
                            static_cast<double>((pas * 53) % 350) / 10};
        ++pas;
        const auto ecran = camera.projette(vise, L, H);
        const auto face = sous(camera, ecran ? ecran->pixel : QPointF());
        touches += face.has_value();
        benchmark::DoNotOptimize(face);
    }
    state.counters["sur_la_face"] = static_cast<double>(touches) / static_cast<double>(pas);
}

void ParTous(benchmark::State &state)
{
    Survol(state,
           [](const Camera3D &c, QPointF p) { return PointFaceSous(*FaceScannee(), c, L, H, p); });
}

void ParArbre(benchmark::State &state)
{
    const ArbreFace3D arbre(FaceScannee());
    Survol(state,
           [&arbre](const Camera3D &c, QPointF p) { return PointFaceSous(arbre, c, L, H, p); });
}

void Construction(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ArbreFace3D(FaceScannee()));
}

} // namespace

BENCHMARK(ParTous)->Unit(benchmark::kMillisecond);
BENCHMARK(ParArbre)->Unit(benchmark::kMicrosecond);
BENCHMARK(Construction)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
