#include "files/TexteControle.h"

#include "format/NombreTexte.h"

namespace talvex
{

QString LibelleEtat(EtatBanquette etat)
{
    switch (etat) {
    case EtatBanquette::Conforme:
        return QStringLiteral("Conforme");
    case EtatBanquette::BanquetteFaible:
        return QStringLiteral("Banquette faible");
    case EtatBanquette::HorsMassif:
        return QStringLiteral("Trou hors du massif");
    case EtatBanquette::SansMinimum:
        break;
    }
    return QStringLiteral("Sans minimum");
}

QString TexteMetres(std::optional<double> valeur, const FormatSettings &f)
{
    // Centimetres, as the instrument measures; precision wide enough never to switch
    // to the scientific form for a length of a quarry.
    return valeur ? FloatToStrF(*valeur, 15, 2, f) : QString();
}

} // namespace talvex
