#pragma once

#include "affichage/TableVues.h"
#include "canvas/ImageRetenue.h"

#include <QTransform>
#include <QWidget>

namespace talvex
{

// The paint box that shows the picture of the view shown, which the presentation holds: the
// box paints it whenever Qt asks it to (covering, uncovering, resizing the window, or a new
// picture told by `montre`), and measures texts for it as it will paint them.
//
// The views draw on the designed 772 x 718 pixels whatever the box's size; the box shows
// that surface scaled uniformly to the space it is given, centred, and reads clicks back
// through the same scale. The wheel zooms about the pointer, a drag pans, a double-click
// shows the whole surface again: only the showing changes, never the picture held.
class PaintBoxRetenue : public QWidget
{
    Q_OBJECT
public:
    static constexpr int LargeurDessin = talvex::LargeurDessin;
    static constexpr int HauteurDessin = talvex::HauteurDessin;

    explicit PaintBoxRetenue(QWidget *parent = nullptr);

    // The picture to paint from now on, kept by its owner; painted again at once.
    void montre(const RecordingCanvas &image);
    // The operations of the picture shown, in drawing order.
    const RecordingCanvas &image() const { return image_ ? *image_ : vide_; }
    // How the box lays a text out in a font the picture sets, in the drawing's pixels.
    MesureTexte mesureTexte() const;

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
    Couleur fond() const;

    const RecordingCanvas *image_ = nullptr;
    const RecordingCanvas vide_{LargeurDessin, HauteurDessin};
    // Zoom and pan, in the box's pixels, after the fit.
    QTransform vue_;
    // The left button's press, and whether it has become a drag.
    QPointF appui_;
    QPointF dernier_;
    bool glisse_ = false;
};

} // namespace talvex
