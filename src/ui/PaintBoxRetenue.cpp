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

namespace talvex
{

namespace
{

// One notch of the wheel (120 eighths of a degree) zooms by a fifth.
constexpr double FacteurParCran = 1.2;
constexpr double ZoomMaximal = 20;

} // namespace

PaintBoxRetenue::PaintBoxRetenue(QWidget *parent)
    : QWidget(parent), image_(0, 0), police_(PoliceInitiale())
{
    setAutoFillBackground(true);
    setToolTip(QStringLiteral("Molette : zoom ; glisser : déplacer ; double-clic : vue entière"));
}

void PaintBoxRetenue::MoveTo(int x, int y)
{
    image_.MoveTo(x, y);
}

void PaintBoxRetenue::LineTo(int x, int y)
{
    image_.LineTo(x, y);
    update();
}

void PaintBoxRetenue::TextOut(int x, int y, const QString &texte)
{
    image_.TextOut(x, y, texte);
    update();
}

void PaintBoxRetenue::Ellipse(int x1, int y1, int x2, int y2)
{
    image_.Ellipse(x1, y1, x2, y2);
    update();
}

void PaintBoxRetenue::FillRect(int x1, int y1, int x2, int y2)
{
    if (x1 <= 0 && y1 <= 0 && x2 >= LargeurDessin && y2 >= HauteurDessin)
        recommence();
    image_.FillRect(x1, y1, x2, y2);
    update();
}

void PaintBoxRetenue::Polygon(const std::vector<QPoint> &points, Couleur couleur)
{
    image_.Polygon(points, couleur);
    update();
}

void PaintBoxRetenue::PenColor(Couleur couleur)
{
    image_.PenColor(couleur);
}
void PaintBoxRetenue::PenWidth(int largeur)
{
    image_.PenWidth(largeur);
}
void PaintBoxRetenue::PenStyle(LineStyle style)
{
    image_.PenStyle(style);
}
void PaintBoxRetenue::FontColor(Couleur couleur)
{
    image_.FontColor(couleur);
}
void PaintBoxRetenue::FontName(const QString &nom)
{
    image_.FontName(nom);
    police_.setFamily(nom);
}
void PaintBoxRetenue::FontSize(int points)
{
    image_.FontSize(points);
    if (points > 0)
        police_.setPointSize(points);
}

QSize PaintBoxRetenue::TailleTexte(const QString &texte) const
{
    const QFontMetrics mesures(police_, this);
    return {mesures.horizontalAdvance(texte), mesures.height()};
}
void PaintBoxRetenue::NewPage() {}

// Whatever lies under a clear of the whole box can never show again: it is dropped, so
// the picture does not grow with every redraw. The pen and font settings in force are
// kept, since the next drawing may rely on them.
void PaintBoxRetenue::recommence()
{
    using Type = OperationCanvas::Type;
    std::vector<OperationCanvas> reglages;
    for (const OperationCanvas &op : image_.operations()) {
        if (op.type != Type::PenColor && op.type != Type::PenWidth && op.type != Type::PenStyle &&
            op.type != Type::FontColor && op.type != Type::FontName && op.type != Type::FontSize)
            continue;
        std::erase_if(reglages, [&](const OperationCanvas &r) { return r.type == op.type; });
        reglages.push_back(op);
    }
    image_.efface();
    for (const OperationCanvas &r : reglages)
        r.rejoue(image_);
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
    image_.rejoue(canvas);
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
