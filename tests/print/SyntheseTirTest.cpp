/*
 * Gives ImprimeSyntheseTir a loading plan made by hand and walks the recorded lines once, counting
 * page breaks on the way so that each text is tied to its sheet.
 */
#include "ReleveEssai.h"
#include "canvas/RecordingCanvas.h"
#include "print/PageSyntheseTir.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace talvex;
using namespace talvex::essai;

// A front of sixty holes, every one with an alert, goes on over a second page under its own
// head; no line starts below the frame's last line.
TEST(SyntheseTir, LesAlertesContinuentSurUnePageSuivante)
{
    // The plan is filled by hand below, so the survey itself needs no more than one profile.
    const auto releve = ReleveUnFront(1);
    PlanChargement plan;
    for (int trou = 1; trou <= 60; ++trou) {
        LigneCharge l;
        l.indexProfil = trou;
        l.numeroFront = 1;
        l.numeroTrou = trou;
        l.calcul.alertes = {AlerteCharge::BanquetteFaible};
        plan.trous.push_back(l);
    }
    plan.fronts.push_back({1, 0, 0, std::nullopt, std::nullopt});
    const ParametresTir parametres;
    const std::vector<LigneControle> controle;
    constexpr double ppc = 600 / 2.54;
    RecordingCanvas canvas(0, 0);
    Page page(canvas, ppc, ppc);
    ImprimeSyntheseTir(page,
                       {*releve, 1, QString(), parametres, plan, controle, EstimationVibration{}},
                       FormatSettings::francais());

    static const QRegularExpression texte(QStringLiteral("^TextOut \\d+ (\\d+) \"(.*)\"$"));
    int pages = 1;
    std::vector<int> pagesTrous;
    for (const QString &ligne : canvas.lignes()) {
        // The comparison adds 1 at a page break, before the texts that follow are looked at, so
        // they count for the new page.
        pages += ligne == QLatin1String("NewPage");
        const auto m = texte.match(ligne);
        if (!m.hasMatch())
            continue;
        // The limit is 27.4 x 236.22 = 6472 pixels, compared with the y at which the text is
        // anchored.
        EXPECT_LE(m.captured(1).toInt(), 27.4 * ppc) << ligne.toStdString();
        if (m.captured(2) == QLatin1String("Rapport de tir (suite)")) {
            EXPECT_EQ(pages, 2);
        }
        if (m.captured(2).startsWith(QLatin1String("Trou ")))
            pagesTrous.push_back(pages);
    }
    EXPECT_EQ(pages, 2);
    // Asserted first, as front() and back() need a vector that is not empty.
    ASSERT_EQ(pagesTrous.size(), 60u);
    EXPECT_EQ(pagesTrous.front(), 1);
    EXPECT_EQ(pagesTrous.back(), 2);
    EXPECT_EQ(canvas.lignes().filter(QStringLiteral("Rapport de tir (suite)")).size(), 1);
}
