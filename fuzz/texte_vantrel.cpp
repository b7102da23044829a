// Any exchange file either imports or stops with ErreurConversion; what was imported must
// then export. Anything else escaping is a finding.
#include "files/LectureFichierDravikVantrel.h"
#include "files/SauvegardeReleveVantrel.h"
#include "format/ErreurConversion.h"
#include "geometry/GeometrieTrou.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace talvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    static const auto releve = std::make_unique<TReleve>();
    const FormatSettings f = FormatSettings::francais();
    releve->initialise();
    try {
        LectureTexteVantrel(
            QByteArray(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille)),
            *releve, f);
    } catch (const ErreurConversion &) {
    }
    CalculPointsTrouReleveTraite(*releve);
    (void)TexteReleveVantrel(*releve, QStringLiteral("export.txt"), f);
    return 0;
}
