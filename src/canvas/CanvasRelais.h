/*
 * Forwards each drawing call, setting and size query unchanged to another canvas. A derived class
 * overrides the calls it alters and reaches the target through cible(); being a Canvas itself, a
 * relay can also be the target of another.
 */
#pragma once

#include "canvas/Canvas.h"

namespace talvex
{

// A surface that passes every call on to another: a decorator overrides only what it changes.
class CanvasRelais : public Canvas
{
public:
    explicit CanvasRelais(Canvas &cible) : cible_(cible) {}

    void MoveTo(int x, int y) override { cible_.MoveTo(x, y); }
    void LineTo(int x, int y) override { cible_.LineTo(x, y); }
    void TextOut(int x, int y, const QString &texte) override { cible_.TextOut(x, y, texte); }
    void Ellipse(int x1, int y1, int x2, int y2) override { cible_.Ellipse(x1, y1, x2, y2); }
    void FillRect(int x1, int y1, int x2, int y2) override { cible_.FillRect(x1, y1, x2, y2); }
    void Polygon(const std::vector<QPoint> &points, Couleur couleur) override
    {
        cible_.Polygon(points, couleur);
    }
    void PenColor(Couleur couleur) override { cible_.PenColor(couleur); }
    void PenWidth(int largeur) override { cible_.PenWidth(largeur); }
    void PenStyle(LineStyle style) override { cible_.PenStyle(style); }
    void FontColor(Couleur couleur) override { cible_.FontColor(couleur); }
    void FontName(const QString &nom) override { cible_.FontName(nom); }
    void FontSize(int points) override { cible_.FontSize(points); }
    void NewPage() override { cible_.NewPage(); }
    // Canvas has a default body for this call that does nothing, so without this override the
    // orientation would be lost with no compile error.
    void PageOrientation(Orientation orientation) override { cible_.PageOrientation(orientation); }

    int Width() const override { return cible_.Width(); }
    int Height() const override { return cible_.Height(); }
    // The default in Canvas returns an empty size; forwarding lets a drawing see whether the
    // target measures its texts.
    QSize TailleTexte(const QString &texte) const override { return cible_.TailleTexte(texte); }

protected:
    Canvas &cible() const { return cible_; }

private:
    // Not owned: the target must outlive the relay.
    Canvas &cible_;
};

} // namespace talvex
