#include "ui/PaintBoxRetenue.h"

#include "painter/PainterCanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace talvex
{

PaintBoxRetenue::PaintBoxRetenue(QWidget *parent) : QWidget(parent), image_(0, 0)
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
    if (x1 <= 0 && y1 <= 0 && x2 >= width() && y2 >= height())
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
}
void PaintBoxRetenue::FontSize(int points)
{
    image_.FontSize(points);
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

void PaintBoxRetenue::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    PainterCanvas canvas(painter, width(), height(), fond());
    image_.rejoue(canvas);
}

void PaintBoxRetenue::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clic(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

} // namespace talvex
