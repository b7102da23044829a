// Any per-hole time file either reads or stops with ErreurConversion; every time it gave must
// lie within the detonators' range and name a hole once. Anything else escaping is a finding.
#include "files/LectureSequence.h"
#include "format/ErreurConversion.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <tuple>

using namespace talvex;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *donnees, size_t taille)
{
    std::vector<RetardImpose> retards;
    try {
        retards = LectureSequence(
            QByteArray(reinterpret_cast<const char *>(donnees), static_cast<qsizetype>(taille)),
            FormatSettings::francais());
    } catch (const ErreurConversion &) {
        return 0;
    }
    std::set<std::tuple<int, int, int>> trous;
    for (const RetardImpose &r : retards) {
        if (!std::isfinite(r.retard) || r.retard < 0 || r.retard > 100000 || r.front < 1 ||
            r.rangee < 1 || r.rangee > 6 || r.position < 1 ||
            !trous.insert({r.front, r.rangee, r.position}).second)
            std::abort();
    }
    return 0;
}
