/*
 * Paints a round light, bright or dark green, and repaints it only when its state changes.
 */
#include "ui/VoyantConnexion.h"

#include <QPainter>

namespace talvex
{

VoyantConnexion::VoyantConnexion(QWidget *parent) : QWidget(parent) {}

void VoyantConnexion::setAllume(bool allume)
{
    if (allume_ == allume)
        return;
    allume_ = allume;
    update();
}

void VoyantConnexion::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(allume_ ? QColor(0, 255, 0) : QColor(0, 64, 0));
    // The 2.5 pixel inset keeps the outline inside the widget.
    painter.drawEllipse(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
}

} // namespace talvex
