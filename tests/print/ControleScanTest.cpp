#include "ReleveEssai.h"
#include "canvas/RecordingCanvas.h"
#include "print/PageControle.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace talvex;
using namespace talvex::essai;

// Against a scan, each page lists under its table the distances of its holes' profiles to the
// scan, and the warning for those past 0.3 m; the rows go on over pages of 36, none below the
// sheet.
TEST(ControleScan, EcartsSousLeTableau)
{
    const auto releve = ReleveUnFront(1);
    std::vector<LigneControle> lignes;
    for (int trou = 1; trou <= 40; ++trou) {
        LigneControle l;
        l.numeroFront = 1;
        l.numeroTrou = trou;
        l.ecartScan = EcartScan{trou == 38 ? 0.45 : 0.02, 0.5};
        lignes.push_back(l);
    }
    constexpr double ppc = 600 / 2.54;
    RecordingCanvas canvas(0, 0);
    Page page(canvas, ppc, ppc);
    ImprimeControle(page, *releve, 1, lignes, {3, 2}, FormatSettings::francais());

    static const QRegularExpression texte(QStringLiteral("^TextOut \\d+ (\\d+) \"(.*)\"$"));
    int pages = 1;
    QStringList page2;
    for (const QString &ligne : canvas.lignes()) {
        pages += ligne == QLatin1String("NewPage");
        const auto m = texte.match(ligne);
        if (!m.hasMatch())
            continue;
        EXPECT_LE(m.captured(1).toInt(), 28 * ppc) << ligne.toStdString();
        if (pages == 2)
            page2 << m.captured(2);
    }
    EXPECT_EQ(pages, 2);
    EXPECT_TRUE(page2.contains(QStringLiteral("Écart des profils au scan, médiane / max. (m) :")));
    EXPECT_TRUE(page2.contains(QStringLiteral("T37 0,02 / 0,50")));
    EXPECT_TRUE(page2.contains(QStringLiteral("T38 0,45 / 0,50")));
    EXPECT_TRUE(page2.contains(QStringLiteral(
        "Attention : le profil s'écarte du scan de plus de 0,3 m en médiane pour "
        "le(s) trou(s) 38 (front 1) ; vérifiez la géoréférence et la date du scan.")))
        << page2.join('\n').toStdString();
}
