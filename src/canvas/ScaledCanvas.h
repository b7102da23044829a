#pragma once

#include "canvas/Canvas.h"

namespace talvex
{

// A drawing made for a surface of its own size, laid onto part of another: every position is
// scaled by one factor from `origine` and pen widths with it, font sizes (points) are kept.
// The drawing reads its own width and height, so it lays itself out as on its usual surface.
class ScaledCanvas : public Canvas
{
public:
    ScaledCanvas(Canvas &cible, QPoint origine, double echelle, int largeur, int hauteur)
        : cible_(cible), origine_(origine), echelle_(echelle), largeur_(largeur), hauteur_(hauteur)
    {
    }

    void MoveTo(int x, int y) override { cible_.MoveTo(X(x), Y(y)); }
    void LineTo(int x, int y) override { cible_.LineTo(X(x), Y(y)); }
    void TextOut(int x, int y, const QString &texte) override { cible_.TextOut(X(x), Y(y), texte); }
    void Ellipse(int x1, int y1, int x2, int y2) override
    {
        cible_.Ellipse(X(x1), Y(y1), X(x2), Y(y2));
    }
    void FillRect(int x1, int y1, int x2, int y2) override
    {
        cible_.FillRect(X(x1), Y(y1), X(x2), Y(y2));
    }
    void Polygon(const std::vector<QPoint> &points, Couleur couleur) override;
    void PenColor(Couleur couleur) override { cible_.PenColor(couleur); }
    void PenWidth(int largeur) override;
    void PenStyle(LineStyle style) override { cible_.PenStyle(style); }
    void FontColor(Couleur couleur) override { cible_.FontColor(couleur); }
    void FontName(const QString &nom) override { cible_.FontName(nom); }
    void FontSize(int points) override { cible_.FontSize(points); }
    void NewPage() override { cible_.NewPage(); }
    void PageOrientation(Orientation orientation) override { cible_.PageOrientation(orientation); }

    int Width() const override { return largeur_; }
    int Height() const override { return hauteur_; }

private:
    int X(int x) const;
    int Y(int y) const;

    Canvas &cible_;
    QPoint origine_;
    double echelle_;
    int largeur_;
    int hauteur_;
};

} // namespace talvex
