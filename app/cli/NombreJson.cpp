#include "NombreJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace talvex
{

namespace
{

// Survey files keep three decimals, and half the numbers of a survey are such values: they
// are written from their thousandths, which is much cheaper than the general conversion.
// When r / 1000 is v, the decimal r/1000 reads back to v, and no other decimal of at most
// three places lies within v's rounding below a million, so these are the shortest digits.
// Only the fixed form is written here, and only where it is strictly shorter than the
// scientific one, as std::to_chars chooses; null when v is not such a value.
char *EnMilliemes(char *debut, double v)
{
    if (v == 0 || !(std::abs(v) < 1e6))
        return nullptr;
    const double echelle = v * 1000;
    const auto milliemes = static_cast<std::int64_t>(echelle + (echelle < 0 ? -0.5 : 0.5));
    if (static_cast<double>(milliemes) / 1000 != v)
        return nullptr;
    const auto absolu = static_cast<std::uint64_t>(milliemes < 0 ? -milliemes : milliemes);
    char *fin = debut;
    if (milliemes < 0)
        *fin++ = '-';
    char *const chiffres = fin;
    fin = std::to_chars(fin, fin + TailleMaxNombreJson, absolu / 1000).ptr;
    if (const auto reste = static_cast<unsigned>(absolu % 1000); reste != 0) {
        *fin++ = '.';
        fin[0] = static_cast<char>('0' + reste / 100);
        fin[1] = static_cast<char>('0' + reste / 10 % 10);
        fin[2] = static_cast<char>('0' + reste % 10);
        fin += 3;
        while (fin[-1] == '0')
            --fin;
    }
    // The significant digits run from the first non-zero digit to the last one.
    const char *premier = chiffres;
    while (*premier == '0' || *premier == '.')
        ++premier;
    const char *dernier = fin;
    while (dernier[-1] == '0')
        --dernier;
    const auto significatifs = (dernier - premier) - (std::find(premier, dernier, '.') != dernier);
    const auto scientifique = significatifs + (significatifs > 1 ? 1 : 0) + 4; // "d.dde+XX"
    return fin - chiffres < scientifique ? fin : nullptr;
}

} // namespace

char *EcritNombreJson(char *debut, double v)
{
    if (!std::isfinite(v)) {
        std::memcpy(debut, "null", 4);
        return debut + 4;
    }
    if (char *fin = EnMilliemes(debut, v))
        return fin;
    return std::to_chars(debut, debut + TailleMaxNombreJson, v).ptr;
}

} // namespace talvex
