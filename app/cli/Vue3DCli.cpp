/*
 * Reads the 3-D view's options from the command line and turns them into typed values. Both camera
 * angles go through one helper that parses, checks the range and throws ErreurConversion on a bad
 * value, while the colour choice is matched against two exact words. The reading functions and the
 * option names handed to callers share the same constants, so each spelling has one source.
 */
#include "Vue3DCli.h"

#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"

#include <cmath>

namespace talvex
{

namespace
{

const QString Azimut = QStringLiteral("--azimut");
const QString Site = QStringLiteral("--site");
const QString Couleurs = QStringLiteral("--couleurs");

// An angle in degrees within [min, max]; none when not given.
std::optional<double> Angle(const ArgumentsCli &arguments, const QString &option, int min, int max,
                            const FormatSettings &f)
{
    if (!arguments.options.contains(option))
        return std::nullopt;
    const QString texte = arguments.option(option);
    double valeur = 0;
    // NaN compares false with both bounds, so without isfinite it would pass as an angle. The
    // bounds are inclusive: for --site, 90 is accepted and 90.5 refused.
    if (!TryStrToFloat(ConversionSeparateurDecimal(texte.trimmed(), f), f, valeur) ||
        !std::isfinite(valeur) || valeur < min || valeur > max)
        throw ErreurConversion(
            QStringLiteral("%1 : '%2' n'est pas un angle de %3 à %4 degrés")
                .arg(option, CitationEntree(texte), IntToStr(min), IntToStr(max)));
    return valeur;
}

} // namespace

std::optional<double> AzimutCli(const ArgumentsCli &arguments, const FormatSettings &f)
{
    return Angle(arguments, Azimut, -360, 360, f);
}

std::optional<double> SiteCli(const ArgumentsCli &arguments, const FormatSettings &f)
{
    return Angle(arguments, Site, -90, 90, f);
}

Couleurs3D CouleursCli(const ArgumentsCli &arguments)
{
    const QString valeur = arguments.option(Couleurs);
    // An empty value takes the default, so only a non-empty word can be refused; case matters.
    if (valeur.isEmpty() || valeur == QStringLiteral("banquettes"))
        return Couleurs3D::Banquettes;
    if (valeur == QStringLiteral("sequence"))
        return Couleurs3D::Retards;
    throw ErreurConversion(QStringLiteral("%1 : '%2' n'est ni banquettes ni sequence")
                               .arg(Couleurs, CitationEntree(valeur)));
}

QStringList OptionsCamera()
{
    return {Azimut, Site};
}

QString OptionCouleurs3D()
{
    return Couleurs;
}

} // namespace talvex
