// Any received text either parses or stops with ErreurConversion; the conversion that
// follows a parse must then hold too. Anything else escaping is a finding.
#include "files/MiseEnFormeDonneesBrutes.h"
#include "format/ErreurConversion.h"
#include "geometry/GeometrieTrou.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace talvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    static const auto brut = std::make_unique<TReleveBrut>();
    static const auto releve = std::make_unique<TReleve>();
    const QByteArray texte(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille));
    try {
        MiseEnFormeDonneesBrutes(texte, *brut);
    } catch (const ErreurConversion &) {
        return 0;
    }
    releve->initialise();
    CalculReleveXYZ(*brut, *releve, 0);
    return 0;
}
