// Any parameters file either reads or stops with ErreurConversion; what it read must write
// and read back as the same parameters, since the window saves them so. Anything else
// escaping is a finding.
#include "files/FichierParametres.h"
#include "format/ErreurConversion.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace talvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    ParametresTir lus;
    try {
        lus = LectureParametres(
            QByteArray(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille)));
    } catch (const ErreurConversion &) {
        return 0;
    }
    if (!(LectureParametres(TexteParametres(lus)) == lus))
        std::abort();
    return 0;
}
