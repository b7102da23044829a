/*
 * Strict number parsing on text views with from_chars, which ignores the locale, plus a trim that
 * the number readers do not call themselves.
 */
#include "files/NombreAscii.h"

#include <charconv>
#include <cmath>

namespace talvex
{

namespace
{

// from_chars refuses a leading '+', which writers of text clouds put before exponents'
// mantissas and coordinates alike.
std::string_view SansPlus(std::string_view texte)
{
    // "+12" becomes "12", but "+-5" and a lone "+" keep their sign so that from_chars refuses
    // them.
    if (texte.size() > 1 && texte.front() == '+' && texte[1] != '-' && texte[1] != '+')
        texte.remove_prefix(1);
    return texte;
}

} // namespace

bool LectureReelAscii(std::string_view texte, double &valeur)
{
    texte = SansPlus(texte);
    const char *fin = texte.data() + texte.size();
    const auto [ptr, erreur] = std::from_chars(texte.data(), fin, valeur);
    // Stopping before the end rejects "12abc"; from_chars accepts "inf" and "nan", hence the last
    // test.
    return erreur == std::errc() && ptr == fin && std::isfinite(valeur);
}

bool LectureEntierAscii(std::string_view texte, std::int64_t &valeur)
{
    texte = SansPlus(texte);
    const char *fin = texte.data() + texte.size();
    const auto [ptr, erreur] = std::from_chars(texte.data(), fin, valeur);
    return erreur == std::errc() && ptr == fin;
}

std::string_view SansEspaces(std::string_view texte)
{
    const size_t debut = texte.find_first_not_of(" \t");
    if (debut == std::string_view::npos)
        return {};
    // The result points into the caller's text. For " 12\t", the first kept index is 1 and the
    // last 2, so the length is 2.
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

} // namespace talvex
