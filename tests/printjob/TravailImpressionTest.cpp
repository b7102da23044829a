/*
 * Prints pages to real PDF files and reads them back, to check where words land, how many pages
 * come out, what a failed job leaves on disk and whether a cut file is recognised. ImprimePdf runs
 * a page function through ImprimeTravail into a temporary file and returns the words that LitPdf
 * finds there; ExpectPosition then looks for a word at a place counted from the printable area's
 * corner. The last two tests drive the printer themselves, because they need the file or the
 * printer after the job.
 */
#include "printjob/TravailImpression.h"
#include "PdfLu.h"
#include "ReleveEssai.h"
#include "format/ErreurConversion.h"
#include "print/PageDessus.h"
#include "print/PagePlanTir.h"
#include "print/PageProfil.h"
#include "print/PageQuatreProfils.h"
#include "print/PageTableau.h"
#include "printjob/DocumentPdfComplet.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace talvex;
using namespace talvex::essai;

namespace
{

const FormatSettings fr = FormatSettings::francais();

// The printable area starts at the 5 mm margin.
constexpr double marge = MargeImpressionMm / 10;

// The temporary folder goes when this returns, so the PDF is read before that and only the values
// read are handed back. A PDF that cannot be read gives an empty result, which shows as a wrong
// page count rather than as an exception.
PdfLu ImprimePdf(const std::function<void(Page &)> &pages)
{
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("page.pdf"));
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier);
    imprimante.setPageSize(QPageSize(QPageSize::A4));
    ImprimeTravail(imprimante, pages);
    return LitPdf(fichier);
}

// A word `mot` starting at (xCm, yCm) of the printable area. The word's box starts a
// little below the line's top, where the text is anchored.
void ExpectPosition(const PdfLu &pdf, const QString &mot, int page, double xCm, double yCm)
{
    // Every word is tried instead of the first match that PdfLu::mot gives, since short words such
    // as "1" can come several times on a page. PDF positions count from the sheet's corner, so the
    // margin is taken off: a word expected at (1.5, 26.5) is read near (2.0, 27.0).
    for (const MotPdf &m : pdf.mots)
        if (m.page == page && m.texte == mot && std::abs(m.x - xCm - marge) < 0.05 &&
            std::abs(m.y - yCm - marge) < 0.15)
            return;
    ADD_FAILURE() << mot.toStdString() << " not at " << xCm << ", " << yCm << " cm on page "
                  << page;
}

struct MotAttendu {
    const char *texte;
    int page;
    double xCm;
    double yCm;
};

struct CasPdf {
    const char *nom;
    std::function<void(Page &)> pages;
    int nombrePages;
    std::vector<MotAttendu> mots;
    // Left as {}, its text is a null pointer and the check is skipped; its two positions are not
    // read.
    MotAttendu absent; // a word that must not be on its page, if any
};

} // namespace

TEST(TravailImpression, PagesEnPdf)
{
    // The page functions below capture these surveys by reference, so they must live as long as
    // the cases.
    const auto unFront3 = ReleveUnFront(3);
    const auto unFront5 = ReleveUnFront(5);
    const auto unFront24 = ReleveUnFront(24);
    // Rows of the side columns are 0.8 cm apart: in the view from above "1" stands at 5.5 + 0.8 =
    // 6.3 and "Longueur" six rows down, at 10.3.
    const CasPdf cas[] = {
        {"profil",
         [&](Page &page) {
             ImprimePageProfil(page, *unFront3, CalculMesuresAffichees(unFront3->ProfilTrous[2]),
                               3.5, fr);
         },
         1,
         {{"Releve", 1, 1.5, 26.5},
          {"Mes", 1, 1.5, 5.5},
          {"0", 1, 1.5, 6.3},
          {"ReleveNord", 1, 1.5, 1.2}},
         {}},
        {"vue de dessus",
         [&](Page &page) { ImprimePageDessus(page, *unFront5, 1, fr); },
         1,
         {{"Releve", 1, 1.5, 26.5},
          {"Prof", 1, 1.3, 5.5},
          {"1", 1, 1.3, 6.3},
          {"Longueur", 1, 1.3, 5.5 + 0.8 * 6}},
         {}},
        {"tableau sur deux pages",
         [&](Page &page) { ImprimeTableau(page, *unFront24, 1, fr); },
         2,
         {{"Front", 1, 1.5, 1.2}, {"24", 2, 1.6, 4.7}},
         {"Front", 2, 0, 0}},
        {"profils quatre par page",
         [&](Page &page) { ImprimeProfilsFront(page, *unFront5, 1, 3.5, fr); },
         2,
         {{"Date", 1, 1.5, 0.7}, {"Trou", 1, 11, 15.5}, {"Trou", 2, 1.5, 1.5}},
         {"Trou", 3, 0, 0}},
    };
    for (const CasPdf &c : cas) {
        SCOPED_TRACE(c.nom);
        const PdfLu pdf = ImprimePdf(c.pages);
        EXPECT_EQ(pdf.pages, c.nombrePages);
        for (const MotAttendu &m : c.mots)
            ExpectPosition(pdf, QString::fromUtf8(m.texte), m.page, m.xCm, m.yCm);
        if (c.absent.texte) {
            EXPECT_EQ(pdf.mot(QString::fromUtf8(c.absent.texte), c.absent.page), nullptr);
        }
    }
}

TEST(TravailImpression, PlanDeTirSurDeuxPages)
{
    const auto releve = ReleveUnFront(41);
    const ParametresCharge p = ParametresParDefaut(115, 1.2);
    const PdfLu pdf = ImprimePdf([&](Page &page) {
        ImprimePlanTir(page, *releve, CalculPlanChargement(ContexteTir(*releve), p, 1), p, fr);
    });
    EXPECT_EQ(pdf.pages, 2);
    // The title is repeated at the same place on both pages, while the "Distance" line comes only
    // on the last one.
    for (int n = 1; n <= 2; ++n)
        ExpectPosition(pdf, QStringLiteral("Plan"), n, 1.5, 1.2);
    ExpectPosition(pdf, QStringLiteral("Diamètre"), 1, 1.5, 3.2);
    ExpectPosition(pdf, QStringLiteral("41"), 2, 1.3, 5.48);
    ExpectPosition(pdf, QStringLiteral("Distance"), 2, 1.5, 25.2);
    EXPECT_EQ(pdf.mot(QStringLiteral("Distance"), 1), nullptr);
}

// A page that fails leaves the old file as it was, no temporary file, and the printer
// ready to print to the same file again.
TEST(TravailImpression, EchecPendantLaPageGardeLAncienFichier)
{
    QTemporaryDir dossier;
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    const QString fichier = dossier.filePath(QStringLiteral("page.pdf"));
    {
        // The inner scope closes this file, so its content is on disk before the printer is given
        // the same name.
        QFile ancien(fichier);
        ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
        ancien.write("ancien");
    }
    imprimante.setOutputFileName(fichier);
    // The frame is drawn first, so the error comes when the job has already begun to paint. It
    // must leave ImprimeTravail with its own type.
    EXPECT_THROW(ImprimeTravail(imprimante,
                                [](Page &page) {
                                    imprimecadre(page);
                                    throw ErreurConversion(QStringLiteral(
                                        "'x' n'est pas une valeur en virgule flottante correcte"));
                                }),
                 ErreurConversion);
    EXPECT_NE(imprimante.printerState(), QPrinter::Active);
    EXPECT_EQ(imprimante.outputFileName(), fichier);
    // Hidden files are listed too, so a leftover whose name starts with a dot would also be seen.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("page.pdf")});
    QFile ancien(fichier);
    ASSERT_TRUE(ancien.open(QIODevice::ReadOnly));
    EXPECT_EQ(ancien.readAll(), "ancien");
}

// Any cut, at the end or inside, is told from the whole document.
TEST(TravailImpression, DocumentPdfCompletOuCoupe)
{
    const auto releve = ReleveUnFront(5);
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("page.pdf"));
    QPrinter imprimante(QPrinter::HighResolution);
    // No format is set here: Qt selects PDF by itself from the .pdf suffix.
    imprimante.setOutputFileName(fichier);
    ImprimeTravail(imprimante, [&](Page &page) { ImprimeTableau(page, *releve, 1, fr); });
    QFile f(fichier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray entier = f.readAll();
    // The bytes are taken by value because QBuffer needs an array it can point to for as long as
    // it is read.
    const auto complet = [](QByteArray octets) {
        QBuffer tampon(&octets);
        tampon.open(QIODevice::ReadOnly);
        return DocumentPdfComplet(tampon);
    };
    EXPECT_TRUE(complet(entier));
    // From the empty file to one that lacks only its last thousandth: of 20 000 bytes, 0.999 keeps
    // 19 980.
    for (const double part : {0.0, 0.1, 0.5, 0.9, 0.999})
        EXPECT_FALSE(complet(entier.left(qsizetype(entier.size() * part)))) << part;
    // The start and the end stay in place when the file is longer than the cut reaches, so finding
    // the end marker is not enough to call a document whole. remove() works in place, hence the
    // copy.
    EXPECT_FALSE(complet(QByteArray(entier).remove(entier.size() / 2, 4096)));
}
