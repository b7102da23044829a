#pragma once

#include "ArgumentsCli.h"
#include "format/FormatSettings.h"
#include "model/Releve.h"
#include "scene3d/Camera3D.h"
#include "scene3d/Scene3D.h"

namespace talvex
{

// The scene of front `front` with the blast parameters and tracks the command reads; with
// "--couleurs sequence" coloured by the firing times, the per-hole times read too.
Scene3D SceneCli(const TReleve &releve, int front, const ArgumentsCli &arguments,
                 const FormatSettings &f);

// From the station unless `--azimut A` (the survey's horizontal angles, the way the eye stands
// from the front's centre, -360 to 360) or `--site E` (degrees above the horizontal, -90 to
// 90) turn it; either decimal separator.
Camera3D CameraCli(const Scene3D &scene, const ArgumentsCli &arguments, const FormatSettings &f);

// The options CameraCli reads.
QStringList OptionsCamera();

// "--couleurs banquettes|sequence", which SceneCli reads.
QString OptionCouleurs3D();

} // namespace talvex
