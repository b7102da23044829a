/*
 * Converts the texts typed in number fields and refuses values out of range by throwing
 * ErreurConversion with a message naming the field, so a caller only ever receives a usable value.
 */
#include "session/ValeurSaisie.h"

#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "geometry/BornesReleve.h"
#include "geometry/LongueurForeeMaximale.h"

namespace talvex
{

double LongueurSaisie(const QString &texte, const QString &libelle, const FormatSettings &f)
{
    const double valeur = StrToFloat(texte, f);
    // Zero is accepted; -1 is refused under the name given in libelle.
    if (valeur < 0)
        throw ErreurConversion(
            QStringLiteral("Valeur refusée pour %1 : elle doit être supérieure ou égale à 0.")
                .arg(libelle));
    return valeur;
}

double LongueurForeeSaisie(const QString &texte, const FormatSettings &f)
{
    const double valeur = StrToFloat(texte, f);
    // An empty text from RefusLongueurForee means the length is accepted; otherwise its wording is
    // replaced by one naming the field.
    if (!RefusLongueurForee(valeur).isEmpty())
        throw ErreurConversion(QStringLiteral("Valeur refusée pour Longueur forée : elle doit "
                                              "être comprise entre 0 et %1 m.")
                                   .arg(LongueurForeeMaximale));
    return valeur;
}

int InclinaisonSaisie(const QString &texte)
{
    const int valeur = StrToInt(texte);
    // Both ends are included: 0 and 89 pass, -1 and 90 throw.
    if (valeur < 0 || valeur > 89)
        throw ErreurConversion(QStringLiteral(
            "Valeur refusée pour Incl : elle doit être comprise entre 0 et 89 degrés."));
    return valeur;
}

} // namespace talvex
