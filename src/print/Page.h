#pragma once

#include "canvas/Canvas.h"

#include <QString>

namespace talvex
{

// A printed page laid out in centimetres from the top-left corner of the printable area.
// Every position and offset is turned into device pixels on its own axis, so a printer
// whose two resolutions differ still prints the page at its size in centimetres.
class Page
{
public:
    Page(Canvas &canvas, double pixelsParCmX, double pixelsParCmY)
        : PixelsParCmX(pixelsParCmX), PixelsParCmY(pixelsParCmY), canvas_(canvas)
    {
    }

    const double PixelsParCmX;
    const double PixelsParCmY;

    Canvas &canvas() const { return canvas_; }

    // Centimetres to device pixels, rounded half to even, kept well inside the int range
    // so that the offsets added to them cannot overflow.
    int x(double cm) const;
    int y(double cm) const;

    void MoveTo(double xCm, double yCm) { canvas_.MoveTo(x(xCm), y(yCm)); }
    void LineTo(double xCm, double yCm) { canvas_.LineTo(x(xCm), y(yCm)); }
    void Ligne(double x1, double y1, double x2, double y2);
    void TextOut(double xCm, double yCm, const QString &texte)
    {
        canvas_.TextOut(x(xCm), y(yCm), texte);
    }
    // Pen widths are measured along one axis; a width that rounds to 0 draws one pixel wide.
    void PenWidthX(double cm) { canvas_.PenWidth(x(cm)); }
    void PenWidthY(double cm) { canvas_.PenWidth(y(cm)); }
    // A black outline from (x1, y1) to (x2, y2), clockwise from the top-left corner, with a
    // pen `largeurY` cm wide along y; the pen is set again for the lines drawn inside.
    void Cadre(double x1, double y1, double x2, double y2, double largeurY);
    void Police(const QString &nom, int points, Couleur couleur);

private:
    Canvas &canvas_;
};

} // namespace talvex
