#pragma once

#include "affichage/TableVues.h"
#include "canvas/Canvas.h"
#include "canvas/RecordingCanvas.h"

#include <QFont>
#include <QTransform>
#include <QWidget>

namespace talvex
{

// The paint box the views draw on. It keeps the operations of the last drawing and
// replays them whenever the system repaints it, so covering, uncovering or resizing the
// window shows the last picture again. A clear of the whole surface starts a new drawing.
//
// The views draw on the designed 772 x 718 pixels whatever the box's size; the box shows
// that surface scaled uniformly to the space it is given, centred, and reads clicks back
// through the same scale. The wheel zooms about the pointer, a drag pans, a double-click
// shows the whole surface again: only the showing changes, never the picture held.
class PaintBoxRetenue : public QWidget, public Canvas
{
    Q_OBJECT
public:
    static constexpr int LargeurDessin = talvex::LargeurDessin;
    static constexpr int HauteurDessin = talvex::HauteurDessin;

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

    int Width() const override { return LargeurDessin; }
    int Height() const override { return HauteurDessin; }
    // Measured in the font the replay will use, in the drawing's pixels.
    QSize TailleTexte(const QString &texte) const override;

    // The operations of the picture shown, in drawing order.
    const RecordingCanvas &image() const { return image_; }

    // From the drawing's pixels to the box's, zoom and pan included.
    QTransform echelle() const;

signals:
    // A left click, in the drawing's pixels.
    void clic(QPoint point);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // The whole surface in the box, centred: the showing at rest.
    QTransform ajustement() const;
    void recommence();
    Couleur fond() const;

    RecordingCanvas image_;
    // The font set, as the painter's canvas will set it.
    QFont police_;
    // Zoom and pan, in the box's pixels, after the fit.
    QTransform vue_;
    // The left button's press, and whether it has become a drag.
    QPointF appui_;
    QPointF dernier_;
    bool glisse_ = false;
};

} // namespace talvex
