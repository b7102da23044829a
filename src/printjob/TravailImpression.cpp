#include "printjob/TravailImpression.h"

#include "format/ErreurConversion.h"
#include "painter/PainterCanvas.h"

#include <QFile>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QPainter>

namespace talvex
{

void SubstitutionArial()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

void PrepareImprimante(QPrinter &imprimante)
{
    imprimante.setPageOrientation(QPageLayout::Portrait);
    imprimante.setFullPage(false);
    const double m = MargeImpressionMm;
    imprimante.setPageMargins(QMarginsF(m, m, m, m), QPageLayout::Millimeter);
}

void ImprimeTravail(QPrinter &imprimante, const std::function<void(Page &)> &pages)
{
    SubstitutionArial();
    PrepareImprimante(imprimante);
    QPainter peintre;
    if (!peintre.begin(&imprimante))
        throw ErreurConversion(QStringLiteral("L'impression n'a pas pu commencer."));
    // The device's own resolution: the screen-resolution mode would report 96 dpi.
    const double pixelsParCm = imprimante.resolution() / 2.54;
    const QRect zone = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
    PainterCanvas canvas(peintre, zone.width(), zone.height());
    Page page(canvas, pixelsParCm, pixelsParCm);
    try {
        pages(page);
    } catch (...) {
        imprimante.abort();
        peintre.end();
        // The PDF output ignores the abort and would keep a page cut short.
        if (!imprimante.outputFileName().isEmpty())
            QFile::remove(imprimante.outputFileName());
        throw;
    }
    if (!peintre.end())
        throw ErreurConversion(QStringLiteral("L'impression n'a pas pu être terminée."));
}

} // namespace talvex
