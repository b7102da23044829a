#pragma once

#include "scene3d/ArbreFace3D.h"
#include "scene3d/Camera3D.h"
#include "scene3d/Scene3D.h"

#include <QPointF>

#include <optional>

namespace talvex
{

// How far from a hole's line, on the screen, the mouse still names it.
constexpr double TolerancePixels = 6;

// The profile of the hole whose line (designed, charged or drilled) passes nearest `pixel` on
// the screen, within TolerancePixels; 0 when none does.
int TrouSous(const Scene3D &scene, const Camera3D &camera, int largeur, int hauteur, QPointF pixel);

// The nearest point of the face under `pixel`, with the distance its piece was coloured by.
struct PointFace3D {
    Vecteur3 point;
    double distance = 0;
};

// By a pass over every triangle: for a small face, or until the face's tree is built.
std::optional<PointFace3D> PointFaceSous(const Scene3D &scene, const Camera3D &camera, int largeur,
                                         int hauteur, QPointF pixel);
// The same through the tree of the face's boxes.
std::optional<PointFace3D> PointFaceSous(const ArbreFace3D &arbre, const Camera3D &camera,
                                         int largeur, int hauteur, QPointF pixel);

} // namespace talvex
