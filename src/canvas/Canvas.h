#pragma once

#include <QPoint>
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

    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

} // namespace talvex
