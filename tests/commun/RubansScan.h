#pragma once

#include "geometry/Vecteur3.h"
#include "model/Parcours.h"
#include "model/Releve.h"

#include <QByteArray>

#include <cmath>

namespace talvex::essai
{

// A scan of a survey's face in the instrument's frame, as an OBJ mesh: each profile's face
// line as a ribbon 1 cm wide.
inline QByteArray RubansScan(const TReleve &r)
{
    QByteArray obj;
    int n = 0;
    for (int i = 1; i <= DernierProfilParTrou(r); ++i) {
        const auto &points = r.ProfilTrous[i].PointsFront;
        for (int k = 1; k < DernierPoint(points); ++k) {
            const Vecteur3 a = VersVecteur(points[k]), b = VersVecteur(points[k + 1]);
            const double l = std::hypot(a.x, a.y);
            for (const Vecteur3 &v :
                 {a, b, Vecteur3{b.x - a.y / l * 0.01, b.y + a.x / l * 0.01, b.z}})
                obj += "v " + QByteArray::number(v.x, 'g', 17) + " " +
                       QByteArray::number(v.y, 'g', 17) + " " + QByteArray::number(v.z, 'g', 17) +
                       "\n";
            obj += "f " + QByteArray::number(n + 1) + " " + QByteArray::number(n + 2) + " " +
                   QByteArray::number(n + 3) + "\n";
            n += 3;
        }
    }
    return obj;
}

} // namespace talvex::essai
