#pragma once

#include "ArgumentsCli.h"
#include "format/FormatSettings.h"
#include "model/Releve.h"

#include <QImage>
#include <QSize>

namespace talvex
{

// The 3-D view of front `front` as `render --view 3d` draws it: from the station unless
// `--azimut A` (the survey's horizontal angles, the way the eye stands from the front's
// centre) or `--site E` (degrees above the horizontal, -90 to 90) turn the camera.
QImage RenduVue3D(const TReleve &releve, int front, const ArgumentsCli &arguments, QSize taille,
                  const FormatSettings &f);

} // namespace talvex
