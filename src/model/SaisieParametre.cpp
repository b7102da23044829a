#include "model/SaisieParametre.h"

#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"

namespace talvex
{

namespace
{

double LectureChoix(const DescriptionParametre &d, const QString &texte, const QString &nom)
{
    for (std::size_t i = 0; i < d.choix.size(); ++i)
        if (texte.compare(QLatin1String(d.choix[i]), Qt::CaseInsensitive) == 0)
            return static_cast<double>(i);
    throw ErreurConversion(
        QStringLiteral("%1 : '%2' n'est pas %3").arg(nom, CitationEntree(texte), TexteDomaine(d)));
}

} // namespace

std::optional<double> LectureParametre(const DescriptionParametre &d, const QString &texte,
                                       const FormatSettings &f, const QString &nom)
{
    if (!d.choix.empty() && !texte.trimmed().isEmpty())
        return LectureChoix(d, texte.trimmed(), nom);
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
    return AuPlusTroisDecimales(valeur, f);
}

QString TexteValeurParametre(const DescriptionParametre &d, double valeur, const FormatSettings &f)
{
    const auto indice = static_cast<std::size_t>(valeur);
    if (!d.choix.empty() && indice < d.choix.size())
        return QString::fromLatin1(d.choix[indice]);
    return TexteParametre(valeur, f);
}

} // namespace talvex
