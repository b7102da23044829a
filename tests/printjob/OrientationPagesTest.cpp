#include "PdfLu.h"
#include "printjob/TravailImpression.h"

#include <QImage>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace talvex;
using namespace talvex::essai;

namespace
{

// Portrait, landscape, portrait: on each page a word near its far corner, and on the
// landscape page a red square in its top right-hand corner.
void TroisPages(Page &page)
{
    page.Police(QStringLiteral("Arial"), 10, clBlack);
    page.TextOut(18, 27, QStringLiteral("PortraitBas"));
    page.canvas().PageOrientation(Orientation::Landscape);
    page.canvas().NewPage();
    EXPECT_GT(page.canvas().Width(), page.canvas().Height());
    page.TextOut(26, 19, QStringLiteral("PaysageBas"));
    page.canvas().Polygon({{page.x(27), page.y(0.5)},
                           {page.x(28), page.y(0.5)},
                           {page.x(28), page.y(1.5)},
                           {page.x(27), page.y(1.5)}},
                          clRed);
    page.canvas().PageOrientation(Orientation::Portrait);
    page.canvas().NewPage();
    EXPECT_LT(page.canvas().Width(), page.canvas().Height());
    page.TextOut(18, 27, QStringLiteral("PortraitFin"));
}

} // namespace

// A page turned within one job: the PDF's sheets follow, and each page is laid out in its
// own orientation from its printable area's corner, 5 mm inside the sheet.
TEST(OrientationPages, UnTravailChangeDeSensEntreDeuxPages)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("sens.pdf"));
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    ImprimeTravail(imprimante, TroisPages);
    const PdfLu pdf = LitPdf(fichier);
    ASSERT_EQ(pdf.pages, 3);
    const double largeurs[] = {21, 29.7, 21};
    const struct {
        const char *mot;
        int page;
        double x;
        double y;
    } mots[] = {{"PortraitBas", 1, 18.5, 27.5},
                {"PaysageBas", 2, 26.5, 19.5},
                {"PortraitFin", 3, 18.5, 27.5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(pdf.tailles[static_cast<size_t>(i)].largeur, largeurs[i], 0.1);
        const MotPdf *m = pdf.mot(QString::fromLatin1(mots[i].mot), mots[i].page);
        ASSERT_NE(m, nullptr) << mots[i].mot;
        EXPECT_NEAR(m->x, mots[i].x, 0.05);
        EXPECT_NEAR(m->y, mots[i].y, 0.2);
    }

    // A job that begins landscape.
    ImprimeTravail(
        imprimante, [](Page &page) { page.TextOut(1, 1, QStringLiteral("Paysage")); },
        Orientation::Landscape);
    EXPECT_NEAR(LitPdf(fichier).tailles.at(0).largeur, 29.7, 0.1);
}

// Qt's preview shows every page on the sheet of the printer's layout: the landscape page is
// drawn turned on it, so its far corner shows on the sheet instead of being cut off.
TEST(OrientationPages, LApercuMontreLaPageTourneeEntiere)
{
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewWidget apercu(&imprimante);
    QObject::connect(&apercu, &QPrintPreviewWidget::paintRequested,
                     [](QPrinter *cible) { ImprimeTravail(*cible, TroisPages); });
    apercu.resize(600, 800);
    apercu.show();
    apercu.updatePreview();
    ASSERT_EQ(apercu.pageCount(), 3);
    apercu.setCurrentPage(2);
    apercu.fitInView();
    const QImage image = apercu.grab().toImage();
    int rouges = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            rouges += c.red() > 200 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_GT(rouges, 20);
}
