#pragma once

#include "canvas/CanvasRelais.h"

namespace talvex
{

// A drawing made for a surface of its own size, laid onto part of another: every position is
// scaled by one factor from `origine` and pen widths with it, font sizes (points) are kept.
// The drawing reads its own width and height, so it lays itself out as on its usual surface.
class ScaledCanvas : public CanvasRelais
{
public:
    ScaledCanvas(Canvas &cible, QPoint origine, double echelle, int largeur, int hauteur)
        : CanvasRelais(cible), origine_(origine), echelle_(echelle), largeur_(largeur),
          hauteur_(hauteur)
    {
    }

    void MoveTo(int x, int y) override { cible().MoveTo(X(x), Y(y)); }
    void LineTo(int x, int y) override { cible().LineTo(X(x), Y(y)); }
    void TextOut(int x, int y, const QString &texte) override
    {
        cible().TextOut(X(x), Y(y), texte);
    }
    void Ellipse(int x1, int y1, int x2, int y2) override
    {
        cible().Ellipse(X(x1), Y(y1), X(x2), Y(y2));
    }
    void FillRect(int x1, int y1, int x2, int y2) override
    {
        cible().FillRect(X(x1), Y(y1), X(x2), Y(y2));
    }
    void Polygon(const std::vector<QPoint> &points, Couleur couleur) override;
    void PenWidth(int largeur) override;

    int Width() const override { return largeur_; }
    int Height() const override { return hauteur_; }
    // Laid out as on its usual surface, where texts take no measured room.
    QSize TailleTexte(const QString &) const override { return {}; }

private:
    int X(int x) const;
    int Y(int y) const;

    QPoint origine_;
    double echelle_;
    int largeur_;
    int hauteur_;
};

} // namespace talvex
