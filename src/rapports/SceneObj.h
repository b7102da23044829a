#pragma once

#include "scene3d/Scene3D.h"

#include <QByteArray>
#include <QString>

namespace talvex
{

// The scene as Wavefront OBJ and its MTL: the face's triangles grouped by band colour, each
// group of lines (GroupesLignes3D) as polylines, one material a colour, in the axes of
// VersSiteYHaut with a georeference, else of VersYHaut. `nomMtl` is the MTL file's name as
// the OBJ refers to it, beside it.
struct SceneObj {
    QByteArray obj;
    QByteArray mtl;
};

SceneObj SceneEnObj(const Scene3D &scene, const QString &nomMtl);

} // namespace talvex
