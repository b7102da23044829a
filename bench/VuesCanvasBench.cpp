// Drawing the screen views through the QPainter canvas onto an image of the paint box's
// size: each must stay well inside one 60 Hz frame (16 ms).
#include "MainAvecPolices.h"
#include "ReleveExemple.h"

#include "format/FormatSettings.h"
#include "painter/PainterCanvas.h"
#include "views/VueDessus.h"
#include "views/VueProfil.h"

#include <QImage>
#include <benchmark/benchmark.h>

using namespace talvex;

namespace
{

template <typename Dessin> void DessineSurImage(benchmark::State &state, Dessin dessin)
{
    QImage image(772, 718, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        PainterCanvas canvas(painter, image.width(), image.height());
        dessin(canvas);
    }
}

// One hole with 99 face points, hence 99 burden lines and 198 labels.
void VueProfil99Points(benchmark::State &state)
{
    const auto releve = essai::ReleveExemple(1, 99, 1);
    const FormatSettings f = FormatSettings::francais();
    DessineSurImage(state, [&](Canvas &c) { afficheprofil(c, releve->ProfilTrous[1], 3.5, f); });
}
BENCHMARK(VueProfil99Points)->Unit(benchmark::kMillisecond);

// One front of 100 holes of 99 face points each.
void VueDessus100Profils(benchmark::State &state)
{
    const auto releve = essai::ReleveExemple(100, 99, 1);
    DessineSurImage(state, [&](Canvas &c) { DessineVuededessus(c, *releve, 1); });
}
BENCHMARK(VueDessus100Profils)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return MainAvecPolices(argc, argv);
}
