#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

namespace talvex
{

// Colours as $00BBGGRR values.
using Couleur = std::uint32_t;
constexpr Couleur clBlack = 0x000000;
constexpr Couleur clGray = 0x808080;
constexpr Couleur clSilver = 0xC0C0C0;
constexpr Couleur clRed = 0x0000FF;
constexpr Couleur clGreen = 0x008000;
constexpr Couleur clBlue = 0xFF0000;
constexpr Couleur clWhite = 0xFFFFFF;
constexpr Couleur clOrange = 0x008CFF;
constexpr Couleur clMagenta = 0xFF00FF;
constexpr Couleur clPurple = 0x800080;
constexpr Couleur clTeal = 0x808000;

// How the pen draws lines.
enum class LineStyle { Solid, Dash };

enum class Orientation { Portrait, Landscape };

// The drawing surface shared by the screen views and the printed pages, in device pixels.
class Canvas
{
public:
    virtual ~Canvas() = default;

    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // Anchored at the text's top-left corner, on the surface's background colour.
    virtual void TextOut(int x, int y, const QString &texte) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Fills with the surface's background colour (the brush the drawings never set).
    virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
    // Fills the polygon through `points` with `couleur`, without an outline.
    virtual void Polygon(const std::vector<QPoint> &points, Couleur couleur) = 0;
    virtual void PenColor(Couleur couleur) = 0;
    virtual void PenWidth(int largeur) = 0;
    // Solid until set otherwise.
    virtual void PenStyle(LineStyle style) = 0;
    virtual void FontColor(Couleur couleur) = 0;
    virtual void FontName(const QString &nom) = 0;
    virtual void FontSize(int points) = 0;
    // Ends the printed page and starts the next one.
    virtual void NewPage() = 0;
    // The orientation of the pages NewPage starts from now on; the page being drawn keeps
    // its own. A surface of one page keeps its shape.
    virtual void PageOrientation(Orientation) {}

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // The size `texte` takes in the font set, on a surface that lays its texts out as it
    // shows them (the screen's paint box); empty elsewhere, where drawings stay as they
    // were recorded whatever room their texts take.
    virtual QSize TailleTexte(const QString & /*texte*/) const { return {}; }
};

} // namespace talvex
