/*
 * Places drawings given in centimetres on a pixel canvas. Shapes go through the same conversion as
 * single points, so a corner used twice lands on the same pixel.
 */
#include "print/Page.h"

#include "views/Pixel.h"

namespace talvex
{

int Page::x(double cm) const
{
    return PixelBorne(cm * PixelsParCmX);
}

int Page::y(double cm) const
{
    return PixelBorne(cm * PixelsParCmY);
}

void Page::Ligne(double x1, double y1, double x2, double y2)
{
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void Page::Cadre(double x1, double y1, double x2, double y2, double largeurY)
{
    canvas_.PenColor(clBlack);
    // At 118 pixels per cm, a width of 0.025 gives 2.95, so 3 pixels.
    PenWidthY(largeurY);
    MoveTo(x1, y1);
    LineTo(x2, y1);
    LineTo(x2, y2);
    LineTo(x1, y2);
    LineTo(x1, y1);
    PenWidthY(largeurY);
}

void Page::Police(const QString &nom, int points, Couleur couleur)
{
    canvas_.FontName(nom);
    canvas_.FontSize(points);
    canvas_.FontColor(couleur);
}

} // namespace talvex
