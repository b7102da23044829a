#pragma once

#include "geometry/GeometrieTrou.h"
#include "model/Releve.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace talvex::essai
{

// A vertical planar face X = 30 seen by five profiles at Y = 2 ... -2, face points every
// 2 m from Z = 10 down to 0; vertical holes 3 m behind it at X = 33, drilled 10 m. `bosse`
// brings the face of the middle profile forward to X = 31.5 at Z = 6 and 4. `sens` -1 puts
// the face at X = -30 and the holes at X = -33, on the other side of the instrument.
inline std::unique_ptr<TReleve> FacePlane(bool bosse, double sens = 1)
{
    auto r = std::make_unique<TReleve>();
    for (int i = 1; i <= 5; ++i) {
        TProfil &p = r->ProfilTrous[i];
        const double y = 3.0 - i;
        p.NumeroFront = 1;
        p.NumeroTrou = 10 + i;
        p.LongueurForee = 10;
        p.AngleHorizontal = std::atan2(-y, 30.0 * sens) * 180 / std::numbers::pi;
        p.TeteTrou = {33 * sens, y, 10};
        for (int k = 1; k <= 6; ++k) {
            const double z = 12.0 - 2 * k;
            const bool avance = bosse && i == 3 && (z == 6 || z == 4);
            p.PointsFront[k] = {(avance ? 31.5 : 30) * sens, y, z};
        }
        CalculPointTrou(p.AngleHorizontal, p);
    }
    return r;
}

} // namespace talvex::essai
