#pragma once

#include "canvas/Canvas.h"
#include "format/FormatSettings.h"
#include "scene3d/Camera3D.h"
#include "scene3d/Scene3D.h"

#include <optional>

namespace talvex
{

// The software renderer, for the companion, the printed pages and the tests: clears the
// surface and draws the scene seen by `camera` on the whole of it, every triangle and line
// piece projected, then painted from the farthest to the nearest, each triangle in its colour
// shaded by Eclairement; the labels over it all, and its legend (bands or times) along the
// bottom.
void DessineScene3D(Canvas &canvas, const Scene3D &scene, const Camera3D &camera,
                    const FormatSettings &f);

// What is written over the picture, by both renderers: the labels, and the legend of the bands
// or of the firing times along the bottom.
void DessineSurimpression3D(Canvas &canvas, const Scene3D &scene, const Camera3D &camera,
                            const FormatSettings &f);

// The camera `render` and `print` take: from the station, turned to `azimut` and `site` when
// they are given.
Camera3D CameraDemandee(const Scene3D &scene, std::optional<double> azimut,
                        std::optional<double> site);

} // namespace talvex
