/*
 * Draws hole tracks as polylines, in the profile view and in the top view. In each family the
 * shorter overloads supply a scale or a placing function and end in one overload that walks the
 * points. Those last overloads leave the pen's colour and width alone, so a caller that reaches
 * them directly sets both first.
 */
#include "views/DessinForages.h"

#include "geometry/Angles.h"
#include "geometry/TraceTrou.h"
#include "views/FrontDessus.h"
#include "views/GeometrieVue.h"
#include "views/RepereDessus.h"
#include "views/RepereProfil.h"

#include <cmath>

namespace talvex
{

namespace
{

TPoint EnPoint(Vecteur3 v)
{
    return {v.x, v.y, v.z};
}

} // namespace

void DessineForageProfil(Canvas &canvas, const TProfil &profil, const ForageMesure &forage)
{
    canvas.PenColor(clMagenta);
    canvas.PenWidth(StyleDessinProfil{}.largeurTrou);
    DessineTraceProfil(canvas, profil, TraceDuTrou(profil, &forage));
}

void DessineTraceProfil(Canvas &canvas, const TProfil &profil, const TraceTrou &trace)
{
    DessineTraceProfil(canvas, RepereProfil(profil), profil, trace);
}

void DessineTraceProfil(Canvas &canvas, const RepereVue &r, const TProfil &profil,
                        const TraceTrou &trace)
{
    // Away from the instrument along the profile's horizontal angle, the way setback grows.
    const double a = EnRadians(profil.AngleHorizontal);
    // Unit vector in the horizontal plane: an angle of 0 gives (1, 0, 0), and 90 degrees gives (0,
    // -1, 0).
    const Vecteur3 sens{std::cos(a), -std::sin(a), 0};
    const Vecteur3 tete = VersVecteur(profil.TeteTrou);
    const double dTete = DistanceOrigine(profil.TeteTrou);
    for (size_t k = 0; k < trace.points.size(); ++k) {
        const Vecteur3 &p = trace.points[k];
        // The offset from the head is projected on `sens` and added to the head's own distance, so
        // any sideways drift is dropped. With the head at 20 and an angle of 0, a point 3 further
        // in x and 1 in y is drawn at 23. A point behind the head gives a negative offset and
        // lands short of 20.
        const int x = r.x(dTete + Scalaire(p - tete, sens));
        const int y = r.y(p.z);
        if (k == 0)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
    }
}

void DessineForagesDessus(Canvas &canvas, const TReleve &releve, int numfront,
                          const Forages &forages)
{
    DessineForagesDessus(canvas, releve, numfront, forages, RepereDessus(releve, numfront));
}

void DessineForagesDessus(Canvas &canvas, const TReleve &releve, int numfront,
                          const Forages &forages, const RepereDessus &r)
{
    canvas.PenColor(clMagenta);
    canvas.PenWidth(1);
    // The lambda holds `r` by reference, which is enough because `place` is called only while the
    // drawing runs and is not kept.
    DessineForagesDessus(canvas, releve, numfront, forages, [&r](const TPoint &p) {
        return QPoint(r.x(p, RepereDessus::ColonneTrous), r.y(p));
    });
}

void DessineForagesDessus(Canvas &canvas, const TReleve &releve, int numfront,
                          const Forages &forages,
                          const std::function<QPoint(const TPoint &)> &place)
{
    for (const int j : IndexDuFront(releve, numfront)) {
        const TProfil &profil = releve.ProfilTrous[j];
        const ForageMesure *forage = forages.du(profil);
        if (!forage)
            continue;
        const TraceTrou trace = TraceDuTrou(profil, forage);
        for (size_t k = 0; k < trace.points.size(); ++k) {
            const QPoint p = place(EnPoint(trace.points[k]));
            // Each track opens with its own move, so the end of one hole is not joined to the
            // start of the next.
            if (k == 0)
                canvas.MoveTo(p.x(), p.y());
            else
                canvas.LineTo(p.x(), p.y());
        }
    }
}

} // namespace talvex
