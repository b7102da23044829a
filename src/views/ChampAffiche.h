#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace talvex
{

// What the main window shows of the survey, field by field: the header, the hole shown, its
// measures and details, the selectors' texts. The window binds each to its control.
enum class ChampAffiche {
    PlanDeTir,
    Date,
    Chantier,
    Emplacement,
    Orientation,
    Palier,
    BanquettePrevue,
    HauteurMire,
    TitreDetails,
    Details,
    Front,
    Profil,
    Recul,
    Inclinaison,
    Surforation,
    LongueurForation,
    Hfront,
    Espacement,
    Section,
    Banquette,
    Volume,
};

// (field, text): what the window is to show in that field.
using TextesChamps = std::vector<std::pair<ChampAffiche, QString>>;

// The field's key in the companion's text output ("EdtRecul: 3,0"), which scripts read.
QString CleChamp(ChampAffiche champ);

} // namespace talvex
