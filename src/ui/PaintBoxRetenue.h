#pragma once

#include "canvas/Canvas.h"
#include "canvas/RecordingCanvas.h"

#include <QWidget>

namespace talvex
{

// The paint box the views draw on. It keeps the operations of the last drawing and
// replays them whenever the system repaints it, so covering, uncovering or resizing the
// window shows the last picture again. A clear of the whole surface starts a new drawing.
class PaintBoxRetenue : public QWidget, public Canvas
{
    Q_OBJECT
public:
    explicit PaintBoxRetenue(QWidget *parent = nullptr);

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

    int Width() const override { return width(); }
    int Height() const override { return height(); }

    // The operations of the picture shown, in drawing order.
    const RecordingCanvas &image() const { return image_; }

signals:
    // A left click, in the drawing's pixels.
    void clic(QPoint point);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void recommence();
    Couleur fond() const;

    RecordingCanvas image_;
};

} // namespace talvex
