#pragma once

#include "geometry/ConceptionFront.h"
#include "scene3d/Camera3D.h"
#include "scene3d/Scene3D.h"

#include <optional>

namespace talvex
{

// What a view draws besides the blast's context: the front and the hole chosen, and what is
// laid over them. The window's presentation fills it from its selectors, the companion from
// its options.
struct EtatVue {
    int front = 0;
    // The profile shown by the views that follow the profile; 0 for none.
    int indexProfil = 0;
    // The profile's hole in red, as its details show it; a redraw for the planned burden, the
    // tracks or a proposal leaves it out.
    bool trouDetaille = true;
    // The hole the front design proposes for the profile shown, dashed over it.
    std::optional<PlacementTrou> proposition;
    // The top view's firing times and order, while the sequence is shown.
    bool sequence = false;
    // The 3-D view: every front at once, and the camera as turned in the window; without one,
    // from the station unless an azimuth or an elevation angle (degrees) turns it.
    bool toutLeReleve = false;
    std::optional<Camera3D> camera;
    std::optional<double> azimut;
    std::optional<double> site;
    // The 3-D scene coloured by burden bands or by firing times.
    Couleurs3D couleurs = Couleurs3D::Banquettes;
};

} // namespace talvex
