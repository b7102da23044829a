/*
 * Turns the design of a hole into a row of display strings, with the titles that head them. A row
 * is the two numbers, the placement as it stands, the proposed one and the reason; both placements
 * go through the same helper, so their columns cannot differ in order or format.
 */
#include "files/TexteConception.h"

#include "files/TexteControle.h"
#include "format/NombreTexte.h"

namespace talvex
{

namespace
{

// Setback, inclination, drilled length, least and largest burdens.
constexpr int ColonnesPlacement = 5;

// The number of cells must stay equal to ColonnesPlacement, and their order must match both groups
// of placement titles below.
QStringList Cellules(const PlacementTrou &p, const FormatSettings &f)
{
    return {TexteMetres(p.recul, f), IntToStr(p.inclinaison), TexteMetres(p.longueurForee, f),
            TexteMetres(p.banquetteMin3D, f), TexteMetres(p.banquetteMax, f)};
}

} // namespace

QString TexteRaison(RaisonSansProposition raison)
{
    using R = RaisonSansProposition;
    // There is no default label, so a compiler can warn when a new reason is left out. `Aucune`
    // falls out of the switch to the empty string.
    switch (raison) {
    case R::Aucune:
        break;
    case R::DejaFore:
        return QStringLiteral("déjà foré");
    case R::SansBanquettePrevue:
        return QStringLiteral("pas de banquette prévue");
    case R::LimitesVides:
        return QStringLiteral("aucun recul ou aucune inclinaison dans les limites");
    case R::BanquetteNonAtteinte:
        return QStringLiteral("banquette prévue atteinte à aucun recul jusqu'au recul maximal");
    case R::HorsMassif:
        return QStringLiteral("hors du massif à toute inclinaison");
    case R::NonCalculable:
        return QStringLiteral("non calculable");
    }
    return {};
}

// Thirteen titles: two numbers, five for the present placement, five for the proposed one, and the
// reason.
QStringList TitresConception()
{
    return {QStringLiteral("Front"),
            QStringLiteral("Trou"),
            QStringLiteral("Recul"),
            QStringLiteral("Inclinaison"),
            QStringLiteral("Longueur forée"),
            QStringLiteral("Banquette min. 3D"),
            QStringLiteral("Banquette max."),
            QStringLiteral("Recul proposé"),
            QStringLiteral("Inclinaison proposée"),
            QStringLiteral("Longueur proposée"),
            QStringLiteral("Banquette min. 3D proposée"),
            QStringLiteral("Banquette max. proposée"),
            QStringLiteral("Raison")};
}

QStringList CellulesConception(const ConceptionTrou &trou, const FormatSettings &f)
{
    QStringList cellules{IntToStr(trou.numeroFront), IntToStr(trou.numeroTrou)};
    cellules << Cellules(trou.actuel, f);
    // Without a proposal, five empty cells hold its place; otherwise the reason would land under
    // "Recul proposé" instead of "Raison".
    cellules << (trou.proposition ? Cellules(*trou.proposition, f)
                                  : QStringList(ColonnesPlacement, QString()));
    return cellules << TexteRaison(trou.raison);
}

} // namespace talvex
