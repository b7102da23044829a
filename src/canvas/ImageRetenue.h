#pragma once

#include "canvas/RecordingCanvas.h"

#include <QSize>
#include <QString>

#include <functional>

namespace talvex
{

// The size of `texte` in the font named `police` at `points` (empty and 0 until a drawing
// sets them: the surface's own font), as the screen lays it out.
using MesureTexte = std::function<QSize(const QString &police, int points, const QString &texte)>;

// The picture a window shows, kept as its drawing operations for the window to replay when it
// repaints. A clear of the whole surface starts a new picture: whatever lay under it can never
// show again and is dropped, so the picture does not grow with every redraw, while the pen and
// font settings in force are kept, since the next drawing may rely on them. Texts are measured
// by `mesure` in the font set, as the screen will lay them out; without one, as a recording.
class ImageRetenue : public RecordingCanvas
{
public:
    ImageRetenue(int largeur, int hauteur, MesureTexte mesure = {});

    void FillRect(int x1, int y1, int x2, int y2) override;
    void FontName(const QString &nom) override;
    void FontSize(int points) override;
    QSize TailleTexte(const QString &texte) const override;

private:
    void recommence();

    MesureTexte mesure_;
    QString police_;
    int points_ = 0;
};

} // namespace talvex
