#pragma once

#include "ArgumentsCli.h"
#include "format/FormatSettings.h"
#include "scene3d/Scene3D.h"

#include <QStringList>

#include <optional>

namespace talvex
{

// The camera's turn the options ask for: `--azimut A` (the survey's horizontal angles, the way
// the eye stands from the front's centre, -360 to 360) and `--site E` (degrees above the
// horizontal, -90 to 90), either decimal separator; none when not given.
std::optional<double> AzimutCli(const ArgumentsCli &arguments, const FormatSettings &f);
std::optional<double> SiteCli(const ArgumentsCli &arguments, const FormatSettings &f);

// The options AzimutCli and SiteCli read.
QStringList OptionsCamera();

// The 3-D view's colours `--couleurs banquettes|sequence` asks for (by burden bands unless
// given).
Couleurs3D CouleursCli(const ArgumentsCli &arguments);
// "--couleurs", which CouleursCli reads.
QString OptionCouleurs3D();

} // namespace talvex
