/*
 * Maps coordinates by a scale and an origin before passing them to the target canvas; pen widths
 * are scaled but not shifted.
 */
#include "canvas/ScaledCanvas.h"

#include <cmath>

namespace talvex
{

int ScaledCanvas::X(int x) const
{
    // Rounded before the origin is added: x = 3 at scale 1.5 from origin 10 gives 10 + 5 = 15.
    return origine_.x() + static_cast<int>(std::lround(x * echelle_));
}

int ScaledCanvas::Y(int y) const
{
    return origine_.y() + static_cast<int>(std::lround(y * echelle_));
}

void ScaledCanvas::Polygon(const std::vector<QPoint> &points, Couleur couleur)
{
    std::vector<QPoint> places;
    places.reserve(points.size());
    for (const QPoint &p : points)
        places.emplace_back(X(p.x()), Y(p.y()));
    cible().Polygon(places, couleur);
}

void ScaledCanvas::PenWidth(int largeur)
{
    cible().PenWidth(static_cast<int>(std::lround(largeur * echelle_)));
}

} // namespace talvex
