#include "FenetreEssai.h"

#include <QFile>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QWheelEvent>

namespace talvex
{
namespace
{

class ReperesBureau : public FenetreEssai
{
protected:
    void molette(QPointF ou, int crans)
    {
        QWheelEvent e(ou, paintBox()->mapToGlobal(ou), QPoint(), QPoint(0, 120 * crans),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(paintBox(), &e);
    }
    QString annonce() const { return fenetre->statusBar()->currentMessage(); }
};

TEST_F(ReperesBureau, LaLegendeSuitLaVue)
{
    ouvreEssai();
    const auto legende = [this] { return controle<QLabel>("LabelLegende")->text(); };
    EXPECT_TRUE(legende().contains(QStringLiteral("trou proposé par la conception")));
    EXPECT_TRUE(legende().contains(QStringLiteral("banquette sous la bande prévue")));
    action("Vuededessus1")->trigger();
    EXPECT_TRUE(legende().contains(QStringLiteral("front de chaque profil")));
    // The map draws its own.
    action("Cartedesbanquettes1")->trigger();
    EXPECT_TRUE(legende().isEmpty());
}

// Zoom and pan change only the showing: the picture held stays the views', and at rest the
// pixels are the same again.
TEST_F(ReperesBureau, MoletteGlisserEtDoubleClic)
{
    ouvreEssai();
    const QStringList operations = paintBox()->image().lignes();
    const QImage auRepos = paintBox()->grab().toImage();
    const QTransform depart = paintBox()->echelle();
    const QPointF curseur(300, 200);
    const QPointF sous = depart.inverted().map(curseur);
    molette(curseur, 2);
    EXPECT_NEAR(paintBox()->echelle().m11(), depart.m11() * 1.44, 1e-9);
    const QPointF reste = paintBox()->echelle().map(sous);
    EXPECT_NEAR(reste.x(), curseur.x(), 1e-6);
    EXPECT_NEAR(reste.y(), curseur.y(), 1e-6);
    EXPECT_EQ(paintBox()->image().lignes(), operations);
    EXPECT_NE(paintBox()->grab().toImage(), auRepos);

    // A drag pans and is no click; zoomed out to the whole, nothing is lost off the box.
    QSignalSpy clics(paintBox(), &PaintBoxRetenue::clic);
    const QTransform avant = paintBox()->echelle();
    QTest::mousePress(paintBox(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(paintBox(), QPoint(130, 110));
    QTest::mouseMove(paintBox(), QPoint(150, 130));
    QTest::mouseRelease(paintBox(), Qt::LeftButton, {}, QPoint(150, 130));
    EXPECT_NEAR(paintBox()->echelle().dx() - avant.dx(), 50, 1e-9);
    EXPECT_NEAR(paintBox()->echelle().dy() - avant.dy(), 30, 1e-9);
    EXPECT_EQ(clics.count(), 0);
    molette(curseur, -5);
    EXPECT_EQ(paintBox()->echelle(), depart);

    molette(curseur, 3);
    QTest::mouseDClick(paintBox(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(paintBox()->echelle(), depart);
    EXPECT_EQ(paintBox()->grab().toImage(), auRepos);
    EXPECT_EQ(paintBox()->image().lignes(), operations);
}

// Ctrl+P prints the view shown; the status bar tells what was printed, saved or exported,
// and where.
TEST_F(ReperesBureau, CtrlPEtBarreDEtat)
{
    const QString releve = ouvreEssai();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    const QString pdf = dossier.filePath(QStringLiteral("vue.pdf"));
    dialogs.pdfs.push_back(pdf);
    QTest::keyClick(fenetre.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(annonce(), QStringLiteral("Vue imprimée dans ") + QDir::toNativeSeparators(pdf));

    dialogs.reponses.push_back(true);
    action("Enregistrer1")->trigger();
    EXPECT_EQ(annonce(),
              QStringLiteral("Relevé enregistré dans ") + QDir::toNativeSeparators(releve));
}

// On a 1366 x 900 laptop screen at 150 % (its own run, ui.ecran150) the window opens within
// the screen, title bar and borders included, and scrolls rather than cutting fields off.
class Ecran150 : public FenetreEssai
{
};

TEST_F(Ecran150, LaFenetreTientDansLEcran)
{
    if (!qEnvironmentVariableIsSet("TALVEX_ECRAN150"))
        GTEST_SKIP() << "run by ui.ecran150 on its screen";
    const QRect ecran = fenetre->screen()->availableGeometry();
    ASSERT_EQ(ecran.size(), QSize(911, 600));
    EXPECT_TRUE(ecran.contains(fenetre->frameGeometry()));
    // Room for a window manager's title bar and borders.
    EXPECT_LE(fenetre->width() + 16, ecran.width());
    EXPECT_LE(fenetre->height() + 48, ecran.height());
    EXPECT_TRUE(controle<QScrollArea>("Defilement")->verticalScrollBar()->isVisible());
}

} // namespace
} // namespace talvex
