/*
 * Runs pdftotext on a PDF and turns its page and word elements into sizes and positions in
 * centimetres, which PdfLu::mot then searches by page and text.
 */
#include "PdfLu.h"

#include <QProcess>
#include <QRegularExpression>

namespace talvex::essai
{

const MotPdf *PdfLu::mot(const QString &texte, int page) const
{
    for (const MotPdf &m : mots)
        if (m.page == page && m.texte == texte)
            return &m;
    return nullptr;
}

PdfLu LitPdf(const QString &fichier)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), fichier, QStringLiteral("-")});
    pdftotext.waitForFinished(30000);
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // One pattern for both elements keeps them in document order, so a word belongs to the page
    // element read last. Groups 1 and 2 are filled for a page, 3 to 5 for a word.
    static const QRegularExpression balise(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\"|"
                       "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    // A point is 1/72 inch: 595 points make 21 cm.
    constexpr double cmParPoint = 2.54 / 72;
    PdfLu pdf;
    for (auto it = balise.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            ++pdf.pages;
            pdf.tailles.push_back(
                {m.captured(1).toDouble() * cmParPoint, m.captured(2).toDouble() * cmParPoint});
            continue;
        }
        pdf.mots.push_back({pdf.pages, m.captured(3).toDouble() * cmParPoint,
                            m.captured(4).toDouble() * cmParPoint, m.captured(5)});
    }
    return pdf;
}

} // namespace talvex::essai
