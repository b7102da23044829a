#include "Vue3DCli.h"

#include "ContexteCli.h"
#include "ForagesCli.h"
#include "ParametresTirCli.h"
#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "scene3d/DessinScene3D.h"

#include <cmath>
#include <optional>

namespace talvex
{

namespace
{

const QString Azimut = QStringLiteral("--azimut");
const QString Site = QStringLiteral("--site");
const QString Couleurs = QStringLiteral("--couleurs");

Couleurs3D CouleursDemandees(const ArgumentsCli &arguments)
{
    const QString valeur = arguments.option(Couleurs);
    if (valeur.isEmpty() || valeur == QStringLiteral("banquettes"))
        return Couleurs3D::Banquettes;
    if (valeur == QStringLiteral("sequence"))
        return Couleurs3D::Retards;
    throw ErreurConversion(QStringLiteral("%1 : '%2' n'est ni banquettes ni sequence")
                               .arg(Couleurs, CitationEntree(valeur)));
}

// An angle in degrees within [min, max]; none when not given.
std::optional<double> Angle(const ArgumentsCli &arguments, const QString &option, int min, int max,
                            const FormatSettings &f)
{
    if (!arguments.options.contains(option))
        return std::nullopt;
    const QString texte = arguments.option(option);
    double valeur = 0;
    if (!TryStrToFloat(ConversionSeparateurDecimal(texte.trimmed(), f), f, valeur) ||
        !std::isfinite(valeur) || valeur < min || valeur > max)
        throw ErreurConversion(
            QStringLiteral("%1 : '%2' n'est pas un angle de %3 à %4 degrés")
                .arg(option, CitationEntree(texte), IntToStr(min), IntToStr(max)));
    return valeur;
}

} // namespace

Scene3D SceneCli(const TReleve &releve, int front, const ArgumentsCli &arguments,
                 const FormatSettings &f)
{
    const ParametresTir parametres = ParametresTirCli(arguments, f).parametres;
    const Couleurs3D couleurs = CouleursDemandees(arguments);
    const bool retards = couleurs == Couleurs3D::Retards;
    return SceneDuFront(ContexteCli(arguments, releve, parametres, f, {true, retards, false}),
                        front, ParametresCarteDe(parametres), GeoreferenceDe(parametres), f,
                        couleurs);
}

Camera3D CameraCli(const Scene3D &scene, const ArgumentsCli &arguments, const FormatSettings &f)
{
    return CameraDemandee(scene, Angle(arguments, Azimut, -360, 360, f),
                          Angle(arguments, Site, -90, 90, f));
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
