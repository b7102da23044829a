#pragma once

#include "files/FluxOctets.h"

#include <cstdint>
#include <string>
#include <vector>

namespace talvex
{

enum class TypePly { Int8, Uint8, Int16, Uint16, Int32, Uint32, Float32, Float64 };

int TailleTypePly(TypePly type);

struct ProprietePly {
    std::string nom;
    TypePly type = TypePly::Float32; // of the items, for a list
    bool liste = false;
    TypePly typeNombre = TypePly::Uint8; // of a list's count
};

struct ElementPly {
    std::string nom;
    std::int64_t nombre = 0;
    std::vector<ProprietePly> proprietes;
    qint64 ligne = 0; // where the header declares it, for the messages
};

enum class CodagePly { Ascii, PetitBoutiste, GrosBoutiste };

struct EntetePly {
    CodagePly codage = CodagePly::Ascii;
    std::vector<ElementPly> elements;
};

// The header up to "end_header", the stream left at the first element's data. Throws
// ErreurConversion with the line of a fault.
EntetePly LectureEntetePly(FluxOctets &flux);

} // namespace talvex
