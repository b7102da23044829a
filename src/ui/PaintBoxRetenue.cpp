#include "ui/PaintBoxRetenue.h"

#include "painter/PainterCanvas.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <memory>

namespace talvex
{

namespace
{

// One notch of the wheel (120 eighths of a degree) zooms by a fifth.
constexpr double FacteurParCran = 1.2;
constexpr double ZoomMaximal = 20;

} // namespace

PaintBoxRetenue::PaintBoxRetenue(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setToolTip(QStringLiteral("Molette : zoom ; glisser : déplacer ; double-clic : vue entière"));
}

void PaintBoxRetenue::montre(const RecordingCanvas &image)
{
    image_ = &image;
    update();
}

// In the font the painter's canvas will set when it replays the picture.
MesureTexte PaintBoxRetenue::mesureTexte() const
{
    // One font, changed as the picture sets it: a new one for each text would go through
    // the font cache every time.
    auto police = std::make_shared<QFont>(PoliceInitiale());
    return [this, police](const QString &nom, int points, const QString &texte) {
        if (!nom.isEmpty() && police->family() != nom)
            police->setFamily(nom);
        if (points > 0 && police->pointSize() != points)
            police->setPointSize(points);
        const QFontMetrics mesures(*police, this);
        return QSize(mesures.horizontalAdvance(texte), mesures.height());
    };
}

Couleur PaintBoxRetenue::fond() const
{
    const QColor c = palette().color(backgroundRole());
    return static_cast<Couleur>(c.red() | c.green() << 8 | c.blue() << 16);
}

QTransform PaintBoxRetenue::echelle() const
{
    return ajustement() * vue_;
}

QTransform PaintBoxRetenue::ajustement() const
{
    const double e = std::min(width() / double(LargeurDessin), height() / double(HauteurDessin));
    return QTransform::fromTranslate((width() - e * LargeurDessin) / 2,
                                     (height() - e * HauteurDessin) / 2)
        .scale(e, e);
}

// Drawn through the painter's scale into the widget, whose backing store has the screen's
// pixel ratio: lines and texts are laid out at the screen's own resolution, never a bitmap
// enlarged. The picture keeps to its surface, as it did at its designed size.
void PaintBoxRetenue::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setTransform(echelle());
    painter.setClipRect(0, 0, LargeurDessin, HauteurDessin);
    PainterCanvas canvas(painter, LargeurDessin, HauteurDessin, fond());
    image().rejoue(canvas);
}

void PaintBoxRetenue::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        appui_ = dernier_ = event->position();
        glisse_ = false;
    }
    QWidget::mousePressEvent(event);
}

void PaintBoxRetenue::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPointF ici = event->position();
    glisse_ = glisse_ || (ici - appui_).manhattanLength() >= QApplication::startDragDistance();
    if (glisse_) {
        const QPointF pas = ici - dernier_;
        vue_ *= QTransform::fromTranslate(pas.x(), pas.y());
        update();
    }
    dernier_ = ici;
}

// A click is a press and release without a drag between.
void PaintBoxRetenue::mouseReleaseEvent(QMouseEvent *event)
{
    const QPointF point = echelle().inverted().map(appui_);
    if (event->button() == Qt::LeftButton && !glisse_ &&
        QRectF(0, 0, LargeurDessin, HauteurDessin).contains(point))
        emit clic(QPoint(qFloor(point.x()), qFloor(point.y())));
    glisse_ = false;
    QWidget::mouseReleaseEvent(event);
}

void PaintBoxRetenue::mouseDoubleClickEvent(QMouseEvent *event)
{
    vue_.reset();
    update();
    QWidget::mouseDoubleClickEvent(event);
}

// About the pointer, never smaller than the whole surface.
void PaintBoxRetenue::wheelEvent(QWheelEvent *event)
{
    const double zoom = vue_.m11();
    const double nouveau = std::clamp(
        zoom * std::pow(FacteurParCran, event->angleDelta().y() / 120.0), 1.0, ZoomMaximal);
    const QPointF p = event->position();
    vue_ = nouveau == 1 ? QTransform()
                        : vue_ * QTransform::fromTranslate(-p.x(), -p.y()) *
                              QTransform::fromScale(nouveau / zoom, nouveau / zoom) *
                              QTransform::fromTranslate(p.x(), p.y());
    update();
    event->accept();
}

} // namespace talvex
