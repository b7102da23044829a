// The four-profile pages of a 100-profile front (25 pages) written as a PDF through the
// printer's PDF output; the target is under 2 s. The file size is reported as a counter.
#include "MainAvecPolices.h"
#include "ReleveExemple.h"
#include "print/PageQuatreProfils.h"
#include "printjob/TravailImpression.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace talvex;

namespace
{

void QuatreProfils100(benchmark::State &state)
{
    const auto releve = essai::ReleveExemple(100, 99, 1);
    const FormatSettings f = FormatSettings::francais();
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("profils.pdf"));
    for (auto _ : state) {
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(fichier);
        imprimante.setPageSize(QPageSize(QPageSize::A4));
        ImprimeTravail(imprimante,
                       [&](Page &page) { ImprimeProfilsFront(page, *releve, 1, 3.5, f); });
    }
    state.counters["octets"] = static_cast<double>(QFileInfo(fichier).size());
}
BENCHMARK(QuatreProfils100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return MainAvecPolices(argc, argv);
}
