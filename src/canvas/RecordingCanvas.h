#pragma once

#include "canvas/Canvas.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace talvex
{

// One call made on a canvas, kept with its arguments.
struct OperationCanvas {
    enum class Type {
        MoveTo,
        LineTo,
        TextOut,
        Ellipse,
        FillRect,
        Polygon,
        PenColor,
        PenWidth,
        PenStyle,
        FontColor,
        FontName,
        FontSize,
        NewPage,
        PageOrientation,
    };
    Type type = Type::MoveTo;
    std::array<int, 4> valeurs{}; // coordinates, colour, width or size, as the call needs
    QString texte;                // TextOut and FontName
    std::vector<QPoint> points;   // Polygon, whose colour is valeurs[0]

    // One line of the text form, e.g. `LineTo 10 20` or `PenColor 008CFF`.
    QString ligne() const;
    void rejoue(Canvas &cible) const;
};

// Keeps every call in order: tests and the command-line companion read them as text,
// and the main window replays the last drawing when it repaints.
class RecordingCanvas : public Canvas
{
public:
    RecordingCanvas(int largeur, int hauteur) : largeur_(largeur), hauteur_(hauteur) {}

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
    void NewPage() override;
    void PageOrientation(Orientation orientation) override;

    int Width() const override { return largeur_; }
    int Height() const override { return hauteur_; }

    const std::vector<OperationCanvas> &operations() const { return operations_; }
    QStringList lignes() const;
    // The lines joined, each ended by a line feed.
    QString texte() const;
    void rejoue(Canvas &cible) const;
    void efface() { operations_.clear(); }

private:
    void ajoute(OperationCanvas::Type type, std::array<int, 4> valeurs, const QString &texte = {});

    int largeur_;
    int hauteur_;
    std::vector<OperationCanvas> operations_;
};

} // namespace talvex
