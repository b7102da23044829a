/*
 * Turns typed text into a checked number and a number back into its shortest text, throwing on
 * text that is unreadable or refused but not on an empty one, which means unset.
 */
#include "model/SaisieParametre.h"

#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"

namespace talvex
{

std::optional<double> LectureParametre(const DescriptionParametre &d, const QString &texte,
                                       const FormatSettings &f, const QString &nom)
{
    const QString chiffres = ConversionSeparateurDecimal(texte.trimmed(), f);
    if (chiffres.isEmpty())
        return std::nullopt;
    double valeur = 0;
    if (!TryStrToFloat(chiffres, f, valeur))
        throw ErreurConversion(
            QStringLiteral("%1 : '%2' n'est pas une valeur en virgule flottante correcte")
                .arg(nom, CitationEntree(texte)));
    const QString refus = RefusParametre(d, valeur);
    if (!refus.isEmpty())
        throw ErreurConversion(
            QStringLiteral("%1 : '%2' %3").arg(nom, CitationEntree(texte), refus));
    return valeur;
}

QString TexteParametre(double valeur, const FormatSettings &f)
{
    QString texte = FloatToStrF(valeur, 15, 3, f);
    // With three decimals 100 is written "100,000": the loop stops at the separator, so the zeros
    // of the whole part stay.
    while (texte.endsWith(QLatin1Char('0')))
        texte.chop(1);
    if (texte.endsWith(f.separateurDecimal))
        texte.chop(1);
    return texte;
}

} // namespace talvex
