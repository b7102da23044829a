#include "painter/PainterCanvas.h"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QRect>

#include <algorithm>
#include <utility>

namespace talvex
{

QColor EnQColor(Couleur couleur)
{
    return QColor(static_cast<int>(couleur & 0xFF), static_cast<int>((couleur >> 8) & 0xFF),
                  static_cast<int>((couleur >> 16) & 0xFF));
}

QFont PoliceInitiale()
{
    QFont police(QStringLiteral("Tahoma"));
    police.setPointSize(8);
    return police;
}

PainterCanvas::PainterCanvas(QPainter &painter, int largeur, int hauteur, Couleur fond)
    : painter_(painter), largeur_(largeur), hauteur_(hauteur), fond_(EnQColor(fond)),
      stylo_(EnQColor(clBlack), 1), police_(PoliceInitiale()), couleurPolice_(EnQColor(clBlack))
{
    stylo_.setCapStyle(Qt::FlatCap);
    stylo_.setJoinStyle(Qt::MiterJoin);
    if (const auto *pages = dynamic_cast<const QPagedPaintDevice *>(painter.device()))
        if (pages->pageLayout().orientation() == QPageLayout::Landscape)
            orientation_ = suivante_ = Orientation::Landscape;
}

void PainterCanvas::MoveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

void PainterCanvas::LineTo(int x, int y)
{
    const QPoint fin(x, y);
    painter_.setPen(stylo_);
    painter_.drawLine(position_, fin);
    position_ = fin;
}

void PainterCanvas::TextOut(int x, int y, const QString &texte)
{
    painter_.setFont(police_);
    const QFontMetrics mesures(police_, painter_.device());
    const QRect cadre(QPoint(x, y), QSize(mesures.horizontalAdvance(texte), mesures.height()));
    painter_.fillRect(cadre, fond_);
    painter_.setPen(couleurPolice_);
    painter_.drawText(QPoint(x, y + mesures.ascent()), texte);
}

void PainterCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    painter_.setPen(stylo_);
    painter_.setBrush(fond_);
    painter_.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
    painter_.setBrush(Qt::NoBrush);
}

void PainterCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    // The right and bottom edges are outside the rectangle, as the drawings expect.
    painter_.fillRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), fond_);
}

void PainterCanvas::Polygon(const std::vector<QPoint> &points, Couleur couleur)
{
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(EnQColor(couleur));
    painter_.drawPolygon(points.data(), static_cast<int>(points.size()));
    painter_.setBrush(Qt::NoBrush);
}

void PainterCanvas::PenColor(Couleur couleur)
{
    stylo_.setColor(EnQColor(couleur));
}

// Widths 0 and 1 both draw one device pixel wide.
void PainterCanvas::PenWidth(int largeur)
{
    stylo_.setWidth(std::max(1, largeur));
}

void PainterCanvas::PenStyle(LineStyle style)
{
    stylo_.setStyle(style == LineStyle::Dash ? Qt::DashLine : Qt::SolidLine);
}

void PainterCanvas::FontColor(Couleur couleur)
{
    couleurPolice_ = EnQColor(couleur);
}

void PainterCanvas::FontName(const QString &nom)
{
    police_.setFamily(nom);
}

void PainterCanvas::FontSize(int points)
{
    if (points > 0)
        police_.setPointSize(points);
}

// Qt's print preview (a picture engine over the printer) lays every page on the sheet of the
// printer's last layout, so the printer's layout is left alone there and a page of the other
// orientation is drawn turned on the sheet; a real printer or a PDF takes the new layout for
// the next page.
void PainterCanvas::NewPage()
{
    auto *pages = dynamic_cast<QPagedPaintDevice *>(painter_.device());
    if (!pages)
        return;
    if (suivante_ != orientation_) {
        const bool apercu = painter_.paintEngine()->type() == QPaintEngine::Picture;
        if (apercu ||
            !pages->setPageOrientation(suivante_ == Orientation::Landscape ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait))
            tournee_ = !tournee_;
        orientation_ = suivante_;
        std::swap(largeur_, hauteur_);
    }
    pages->newPage();
    tourne();
}

void PainterCanvas::tourne()
{
    painter_.resetTransform();
    if (!tournee_)
        return;
    // The page's (x, y) at (sheet width - y, x): its top runs down the sheet's right edge.
    painter_.translate(hauteur_, 0);
    painter_.rotate(90);
}

} // namespace talvex
