#pragma once

#include "format/FormatSettings.h"
#include "scene3d/Camera3D.h"
#include "scene3d/Scene3D.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>

namespace talvex
{

// Draws the scene seen by `camera` on `painter`'s surface of size `taille`, without a
// display: every triangle and line segment projected, then painted from the farthest to the
// nearest, each triangle in its colour shaded by Eclairement; the labels over it all.
void DessineScene3D(QPainter &painter, const Scene3D &scene, const Camera3D &camera, QSize taille);

// The face's bands as the map's legend gives them, in a row from `origine` (top-left).
void DessineLegende3D(QPainter &painter, const LimitesBande &bande, const FormatSettings &f,
                      QPoint origine);

// The scene on a white picture with the legend along its bottom: the companion's and the
// report's picture.
QImage ImageScene3D(const Scene3D &scene, const Camera3D &camera, QSize taille,
                    const FormatSettings &f);

} // namespace talvex
