#pragma once

#include "format/FormatSettings.h"
#include "model/Releve.h"
#include "print/Page.h"
#include "scene3d/Camera3D.h"
#include "scene3d/Scene3D.h"

namespace talvex
{

// A 3-D view on a landscape page: `titre`, front `numfront` and the survey, the planned
// burden and stemming the face is coloured for, and the picture the software renderer draws
// from `camera`, with the bands' legend, as high as the map's on its page.
void ImprimePageVue3D(Page &page, const TReleve &releve, int numfront, const QString &titre,
                      const Scene3D &scene, const Camera3D &camera, const ParametresCarte &p,
                      const FormatSettings &f);

} // namespace talvex
