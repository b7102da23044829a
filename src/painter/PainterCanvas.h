#pragma once

#include "canvas/Canvas.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPen>
#include <QPoint>

namespace talvex
{

// QColor from a $00BBGGRR value.
QColor EnQColor(Couleur couleur);

// The font every canvas over a painter starts with: the window's "Tahoma" at 8 points.
QFont PoliceInitiale();

// The canvas over a QPainter: the screen's paint box, a PNG, or a printer. Font sizes are
// points, so the painter's device turns them into pixels at its own resolution.
class PainterCanvas : public Canvas
{
public:
    // `fond` is the surface's background: what FillRect paints, ellipses are filled with
    // and texts are written on. The font starts as the window's "Tahoma" at 8 points.
    PainterCanvas(QPainter &painter, int largeur, int hauteur, Couleur fond = clWhite);

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void TextOut(int x, int y, const QString &texte) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void Polygon(const std::vector<QPoint> &points, Couleur couleur) override;
    void PenColor(Couleur couleur) override;
    void PenWidth(int largeur) override;
    void PenStyle(LineStyle style) override;
    void FontColor(Couleur couleur) override;
    void FontName(const QString &nom) override;
    void FontSize(int points) override;
    // Starts a new page on a printer; other devices have only one.
    void NewPage() override;
    void PageOrientation(Orientation orientation) override { suivante_ = orientation; }

    int Width() const override { return largeur_; }
    int Height() const override { return hauteur_; }

private:
    // The painter set to draw a page of the other orientation turned on the sheet, or not.
    void tourne();

    QPainter &painter_;
    int largeur_;
    int hauteur_;
    QColor fond_;
    QPen stylo_;
    QFont police_;
    QColor couleurPolice_;
    QPoint position_;
    Orientation orientation_ = Orientation::Portrait; // of the page being drawn
    Orientation suivante_ = Orientation::Portrait;
    bool tournee_ = false; // the page is drawn turned a quarter on a sheet of the other one
};

} // namespace talvex
