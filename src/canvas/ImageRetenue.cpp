/*
 * Records drawing calls and starts the record afresh when a fill covers the whole surface,
 * carrying over the pen and font settings in force. The font is also noted aside for measuring
 * texts.
 */
#include "canvas/ImageRetenue.h"

#include <algorithm>
#include <utility>

namespace talvex
{

ImageRetenue::ImageRetenue(int largeur, int hauteur, MesureTexte mesure)
    : RecordingCanvas(largeur, hauteur), mesure_(std::move(mesure))
{
}

void ImageRetenue::FillRect(int x1, int y1, int x2, int y2)
{
    // On a 772 x 718 surface, a fill from 0, 0 to 772, 718 restarts the picture; one to 771, 718
    // is just recorded.
    if (x1 <= 0 && y1 <= 0 && x2 >= Width() && y2 >= Height())
        recommence();
    RecordingCanvas::FillRect(x1, y1, x2, y2);
}

void ImageRetenue::FontName(const QString &nom)
{
    RecordingCanvas::FontName(nom);
    police_ = nom;
}

void ImageRetenue::FontSize(int points)
{
    RecordingCanvas::FontSize(points);
    if (points > 0)
        points_ = points;
}

QSize ImageRetenue::TailleTexte(const QString &texte) const
{
    return mesure_ ? mesure_(police_, points_, texte) : QSize();
}

void ImageRetenue::recommence()
{
    using Type = OperationCanvas::Type;
    std::vector<OperationCanvas> reglages;
    for (const OperationCanvas &op : operations()) {
        if (op.type != Type::PenColor && op.type != Type::PenWidth && op.type != Type::PenStyle &&
            op.type != Type::FontColor && op.type != Type::FontName && op.type != Type::FontSize)
            continue;
        // Only the last setting of each type stays: red pen, width 2, blue pen leaves width 2,
        // then blue.
        std::erase_if(reglages, [&](const OperationCanvas &r) { return r.type == op.type; });
        reglages.push_back(op);
    }
    // The settings had to be copied out first, as this empties the list they were read from.
    efface();
    for (const OperationCanvas &r : reglages)
        r.rejoue(*this);
}

} // namespace talvex
