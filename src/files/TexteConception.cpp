/*
 * Turns the design of a hole into the text cells of one table row, and supplies the matching
 * titles. CellulesConception puts the front and hole numbers first, then five cells for the
 * present placement, five for the proposed one, and the reason: thirteen in all. TitresConception
 * must keep the same order and count, since nothing else ties a cell to its title.
 */
#include "files/TexteConception.h"

#include "format/NombreTexte.h"

namespace talvex
{

namespace
{

// Setback, inclination, drilled length, least and largest burdens.
constexpr int ColonnesPlacement = 5;

// Wide enough never to switch to the scientific form for a length of a quarry.
QString Metres(std::optional<double> valeur, int decimales, const FormatSettings &f)
{
    // An absent value leaves the cell empty, so it cannot be mistaken for a length of 0.
    return valeur ? FloatToStrF(*valeur, 15, decimales, f) : QString();
}

QStringList Cellules(const PlacementTrou &p, int decimales, const FormatSettings &f)
{
    // The number of entries must equal ColonnesPlacement, which pads the row of a hole without
    // proposal.
    return {Metres(p.recul, decimales, f), IntToStr(p.inclinaison),
            Metres(p.longueurForee, decimales, f), Metres(p.banquetteMin3D, decimales, f),
            Metres(p.banquetteMax, decimales, f)};
}

} // namespace

QString TexteRaison(RaisonSansProposition raison)
{
    using R = RaisonSansProposition;
    // With no default case, compiler switch warnings can point out a new reason that has no text
    // yet.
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
    case R::SeuilNonAtteint:
        return QStringLiteral(
            "banquette minimale admise atteinte à aucun recul jusqu'au recul maximal");
    case R::HorsMassif:
        return QStringLiteral("hors du massif à toute inclinaison");
    case R::NonCalculable:
        return QStringLiteral("non calculable");
    }
    return {};
}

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

QStringList CellulesConception(const ConceptionTrou &trou, const FormatSettings &f, int decimales)
{
    QStringList cellules{IntToStr(trou.numeroFront), IntToStr(trou.numeroTrou)};
    cellules << Cellules(trou.actuel, decimales, f);
    // Five empty cells stand in for a missing proposal, so the reason stays in the thirteenth
    // column.
    cellules << (trou.proposition ? Cellules(*trou.proposition, decimales, f)
                                  : QStringList(ColonnesPlacement, QString()));
    return cellules << TexteRaison(trou.raison);
}

} // namespace talvex
