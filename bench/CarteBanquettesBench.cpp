// The burden map of a 25-profile front of 99 face points (4,704 triangles, 25 holes) drawn
// on an image the paint box's size, stemming 2.5 m. Target: under 20 ms.
#include "GrandReleve.h"
#include "MainAvecPolices.h"
#include "painter/PainterCanvas.h"
#include "views/CarteBanquettes.h"

#include <QImage>
#include <QPainter>

using namespace talvex;

namespace
{

void Carte(benchmark::State &state)
{
    const auto releve = essai::GrandReleve(0);
    QImage image(772, 718, QImage::Format_RGB32);
    const ContexteTir contexte(*releve);
    for (auto _ : state) {
        QPainter painter(&image);
        PainterCanvas canvas(painter, image.width(), image.height());
        DessineCarteBanquettes(canvas, contexte, 1, {4, 2.5, {}}, FormatSettings::francais());
    }
}

} // namespace

BENCHMARK(Carte)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return MainAvecPolices(argc, argv);
}
