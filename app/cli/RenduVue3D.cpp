/*
 * Renders one front of a survey in 3-D to an image. The parameters are read first, since both the
 * scene's settings and its georeference derive from them; the scene then gives the starting
 * camera, which the angle options adjust before drawing.
 */
#include "RenduVue3D.h"

#include "ForagesCli.h"
#include "ParametresTirCli.h"
#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "painter/RenduScene3D.h"

#include <cmath>
#include <optional>

namespace talvex
{

namespace
{

// An angle in degrees, either decimal separator, within [min, max]; none when not given.
std::optional<double> Angle(const ArgumentsCli &arguments, const QString &option, double min,
                            double max, const FormatSettings &f)
{
    if (!arguments.options.contains(option))
        return std::nullopt;
    const QString texte = arguments.option(option);
    double valeur = 0;
    // Both bounds are accepted. The isfinite test is needed for NaN, which would pass the two
    // comparisons because each is false for it.
    if (!TryStrToFloat(ConversionSeparateurDecimal(texte.trimmed(), f), f, valeur) ||
        !std::isfinite(valeur) || valeur < min || valeur > max)
        throw ErreurConversion(QStringLiteral("%1 : '%2' n'est pas un angle de %3 à %4 degrés")
                                   .arg(option, CitationEntree(texte),
                                        IntToStr(static_cast<long long>(min)),
                                        IntToStr(static_cast<long long>(max))));
    return valeur;
}

} // namespace

QImage RenduVue3D(const TReleve &releve, int front, const ArgumentsCli &arguments, QSize taille,
                  const FormatSettings &f)
{
    const ParametresTir parametres = ParametresTirCli(arguments, f).parametres;
    const Scene3D scene =
        SceneDuFront(releve, front, ParametresCarteDe(parametres), ForagesCli(arguments, releve, f),
                     GeoreferenceDe(parametres), f);
    // Each angle replaces its own field only: --azimut 90 alone keeps the elevation of the view
    // from the station.
    Camera3D camera = Camera3D::DepuisStation(scene);
    if (const auto azimut = Angle(arguments, QStringLiteral("--azimut"), -360, 360, f))
        camera.azimut = *azimut;
    if (const auto site = Angle(arguments, QStringLiteral("--site"), -90, 90, f))
        camera.site = *site;
    return ImageScene3D(scene, camera, taille, f);
}

} // namespace talvex
