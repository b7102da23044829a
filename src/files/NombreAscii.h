#pragma once

#include <cstdint>
#include <string_view>

namespace talvex
{

// A number as the scan formats write it: '.' decimals, an optional sign and exponent, no
// spaces, whatever the locale. False unless the whole text is one finite number.
bool LectureReelAscii(std::string_view texte, double &valeur);

// The same for a whole number.
bool LectureEntierAscii(std::string_view texte, std::int64_t &valeur);

// `texte` without its leading and trailing spaces and tabs.
std::string_view SansEspaces(std::string_view texte);

} // namespace talvex
