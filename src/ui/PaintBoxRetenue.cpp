#include "ui/PaintBoxRetenue.h"

#include "painter/PainterCanvas.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>

namespace talvex
{

PaintBoxRetenue::PaintBoxRetenue(QWidget *parent)
    : QWidget(parent), image_(0, 0), police_(PoliceInitiale())
{
    setAutoFillBackground(true);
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
    const QPointF point = echelle().inverted().map(event->position());
    if (event->button() == Qt::LeftButton &&
        QRectF(0, 0, LargeurDessin, HauteurDessin).contains(point))
        emit clic(QPoint(qFloor(point.x()), qFloor(point.y())));
    QWidget::mousePressEvent(event);
}

} // namespace talvex
