/*
 * Turns a window field into its fixed text key, using the enumerator's value as an index into one
 * table.
 */
#include "views/ChampAffiche.h"

#include <array>

namespace talvex
{

QString CleChamp(ChampAffiche champ)
{
    // The order must follow the enumeration: Recul has the value 12 and picks "EdtRecul", the
    // thirteenth entry.
    static constexpr std::array<const char *, 21> cles = {
        "EdtPlandeTir",   "EdtDate",        "EdtChantier",        "EdtEmplacement",
        "EdtOrientation", "EdtPalier",      "EdtBanquettePrevue", "EdtHauteurMire",
        "Label11",        "MemoProfil",     "CBoxFront",          "CBoxProfil",
        "EdtRecul",       "EdtInclinaison", "Edtsurforation",     "EdtLongueurForation",
        "EdtHfront",      "EdtEspacement",  "EdtSection",         "EdtBanquette",
        "EdtVolume"};
    // at() throws std::out_of_range for a value past the table instead of reading beyond it.
    return QString::fromLatin1(cles.at(static_cast<std::size_t>(champ)));
}

} // namespace talvex
