/*
 * Parses the header of a PLY scan into its encoding and its elements, each with its properties,
 * both in the order declared. A loop takes one line at a time from the stream, cuts it into words
 * and picks a reader by the first word. Order matters, since a property belongs to the last
 * element declared before it. The words are only views of the line, so names kept in the result
 * are copied into strings. A malformed line ends in a refusal by the stream, and on success the
 * last line taken is "end_header".
 */
#include "files/EntetePly.h"

#include "files/NombreAscii.h"

#include <array>
#include <utility>

namespace talvex
{

namespace
{

// A header longer than this is not a scan's.
constexpr qint64 LignesMaximales = 4096;

// Each type has two spellings. The 16 must match the rows: a larger count would leave null names
// at the end, which Type would then compare against.
const std::array<std::pair<const char *, TypePly>, 16> NomsTypes{{
    {"char", TypePly::Int8},
    {"int8", TypePly::Int8},
    {"uchar", TypePly::Uint8},
    {"uint8", TypePly::Uint8},
    {"short", TypePly::Int16},
    {"int16", TypePly::Int16},
    {"ushort", TypePly::Uint16},
    {"uint16", TypePly::Uint16},
    {"int", TypePly::Int32},
    {"int32", TypePly::Int32},
    {"uint", TypePly::Uint32},
    {"uint32", TypePly::Uint32},
    {"float", TypePly::Float32},
    {"float32", TypePly::Float32},
    {"double", TypePly::Float64},
    {"float64", TypePly::Float64},
}};

// Runs of blanks and tabs count as one separator, and a blank line gives an empty list. The views
// are valid only as long as the text behind `ligne`.
std::vector<std::string_view> Mots(std::string_view ligne)
{
    std::vector<std::string_view> mots;
    for (size_t i = 0; i < ligne.size();) {
        const size_t debut = ligne.find_first_not_of(" \t", i);
        if (debut == std::string_view::npos)
            break;
        // The last word has no blank after it, so find_first_of gives npos, which min turns into
        // the line's length: in "element vertex 8" the last word runs from 15 to 16.
        const size_t fin = std::min(ligne.find_first_of(" \t", debut), ligne.size());
        mots.push_back(ligne.substr(debut, fin - debut));
        i = fin;
    }
    return mots;
}

TypePly Type(FluxOctets &flux, std::string_view nom)
{
    for (const auto &[texte, type] : NomsTypes)
        if (nom == texte)
            return type;
    flux.refusLigne(QStringLiteral("type « %1 » inconnu").arg(CitationLigne(nom)));
}

// The third word, as in "format ascii 1.0", must be present but its value is not compared.
CodagePly Codage(FluxOctets &flux, const std::vector<std::string_view> &mots)
{
    if (mots.size() == 3 && mots[1] == "ascii")
        return CodagePly::Ascii;
    if (mots.size() == 3 && mots[1] == "binary_little_endian")
        return CodagePly::PetitBoutiste;
    if (mots.size() == 3 && mots[1] == "binary_big_endian")
        return CodagePly::GrosBoutiste;
    flux.refusLigne(QStringLiteral("format inconnu (ascii, binary_little_endian ou "
                                   "binary_big_endian attendu)"));
}

ElementPly Element(FluxOctets &flux, const std::vector<std::string_view> &mots)
{
    std::int64_t nombre = 0;
    // The word count is tested first, so mots[2] is read only when it exists. A count of 0 is
    // accepted, a negative one refused.
    if (mots.size() != 3 || !LectureEntierAscii(mots[2], nombre) || nombre < 0)
        flux.refusLigne(QStringLiteral("« element NOM NOMBRE » attendu"));
    // Starts without properties, which the following lines add; the line number is kept with the
    // element.
    return {std::string(mots[1]), nombre, {}, flux.numeroLigne()};
}

ProprietePly Propriete(FluxOctets &flux, const std::vector<std::string_view> &mots)
{
    // "property float x" gives the name "x" and the type Float32. The closing Uint8 only fills the
    // count type, which has no use when the list flag is false.
    if (mots.size() == 3)
        return {std::string(mots[2]), Type(flux, mots[1]), false, TypePly::Uint8};
    // In "property list uchar int vertex_indices", uchar is the type of the count written before
    // each list, int that of its items.
    if (mots.size() == 5 && mots[1] == "list") {
        const TypePly nombre = Type(flux, mots[2]);
        if (nombre == TypePly::Float32 || nombre == TypePly::Float64)
            flux.refusLigne(QStringLiteral("le nombre d'une liste doit être entier"));
        return {std::string(mots[4]), Type(flux, mots[3]), true, nombre};
    }
    flux.refusLigne(
        QStringLiteral("« property TYPE NOM » ou « property list TYPE TYPE NOM » attendu"));
}

// `mots` must not be empty, which the caller ensures. A second "format" line replaces the encoding
// read from the first.
void LigneEntete(FluxOctets &flux, const std::vector<std::string_view> &mots, EntetePly &entete)
{
    if (mots[0] == "format")
        entete.codage = Codage(flux, mots);
    else if (mots[0] == "element")
        entete.elements.push_back(Element(flux, mots));
    else if (mots[0] == "property") {
        // back() on an empty vector is undefined, so this test must come before it.
        if (entete.elements.empty())
            flux.refusLigne(QStringLiteral("propriété avant tout élément"));
        entete.elements.back().proprietes.push_back(Propriete(flux, mots));
    } else if (mots[0] != "comment" && mots[0] != "obj_info")
        flux.refusLigne(
            QStringLiteral("« %1 » inattendu dans l'en-tête").arg(CitationLigne(mots[0])));
}

} // namespace

int TailleTypePly(TypePly type)
{
    switch (type) {
    case TypePly::Int8:
    case TypePly::Uint8:
        return 1;
    case TypePly::Int16:
    case TypePly::Uint16:
        return 2;
    case TypePly::Int32:
    case TypePly::Uint32:
    case TypePly::Float32:
        return 4;
    // Leaves the switch for the return below, so that every path through the function returns a
    // value.
    case TypePly::Float64:
        break;
    }
    return 8;
}

EntetePly LectureEntetePly(FluxOctets &flux)
{
    std::string_view ligne;
    // An empty stream is refused like a wrong first line; `ligne` is compared only once it has
    // been filled.
    if (!flux.ligne(ligne) || SansEspaces(ligne) != "ply")
        flux.refusLigne(QStringLiteral("« ply » attendu en première ligne"));
    EntetePly entete;
    bool format = false;
    while (flux.ligne(ligne)) {
        if (flux.numeroLigne() > LignesMaximales)
            flux.refusLigne(QStringLiteral("en-tête de plus de %1 lignes").arg(LignesMaximales));
        const std::vector<std::string_view> mots = Mots(ligne);
        // Must come before the tests below, which read mots[0].
        if (mots.empty())
            continue;
        if (mots[0] == "end_header") {
            // "format" may stand anywhere before this line, even after the elements, so its
            // presence can be judged only here.
            if (!format)
                flux.refusLigne(QStringLiteral("ligne « format » absente de l'en-tête"));
            return entete;
        }
        // Set before the line is checked, which is harmless: a bad "format" line is refused in
        // LigneEntete and no header is returned.
        format = format || mots[0] == "format";
        LigneEntete(flux, mots, entete);
    }
    flux.refusLigne(QStringLiteral("le fichier s'arrête avant « end_header »"));
}

} // namespace talvex
