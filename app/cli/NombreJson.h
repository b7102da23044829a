#pragma once

#include <cstddef>

namespace talvex
{

// Room for one number: the shortest round-trip form of a double takes 24 characters.
constexpr size_t TailleMaxNombreJson = 32;

// Writes `v` at `debut` exactly as std::to_chars gives its shortest round-trip form, or
// null when it is not finite; returns the end of what was written.
char *EcritNombreJson(char *debut, double v);

} // namespace talvex
