#pragma once

#include "scene3d/Scene3D.h"

#include <QByteArray>

namespace talvex
{

// The scene as one binary glTF 2.0 file (.glb): the face's triangles with their band colours
// per vertex, each group of lines (GroupesLignes3D) in its material's colour, all in one
// mesh in the Y-up axes of VersYHaut; with a georeference its node carries MatriceSite.
// The labels stay out: the format holds no text.
QByteArray SceneGlb(const Scene3D &scene);

} // namespace talvex
