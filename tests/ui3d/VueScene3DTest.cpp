#include "ui/VueScene3D.h"

#include "../commun/FaceOndulee.h"
#include "../commun/FacePlane.h"
#include "FenetreEssai.h"
#include "PdfLu.h"
#include "painter/PainterCanvas.h"
#include "scene3d/Selection3D.h"
#include "ui/TFVue3D.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>

namespace talvex
{
namespace
{

Scene3D Scene()
{
    static const auto r = essai::FacePlane(false);
    return SceneDuFront(ContexteTir(*r), 1, {3, 0, 2.5}, {}, FormatSettings::francais());
}

// The widget shown on the screen, its first frame drawn.
struct VueMontree {
    VueScene3D vue{FormatSettings::francais()};
    VueMontree()
    {
        vue.resize(400, 300);
        vue.montre(Scene(), true);
        vue.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&vue));
    }
    QImage image() { return vue.grabFramebuffer(); }
    QPoint pixel(Vecteur3 p) const
    {
        return vue.camera().projette(p, vue.width(), vue.height())->pixel.toPoint();
    }
};

void Souris(QWidget *w, QEvent::Type type, QPoint p, Qt::MouseButtons boutons,
            Qt::KeyboardModifiers touches = {})
{
    const Qt::MouseButton bouton = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, p, w->mapToGlobal(p), bouton, boutons, touches);
    QApplication::sendEvent(w, &e);
}

bool Vert(QRgb c)
{
    return qRed(c) < 20 && qBlue(c) < 20 && qGreen(c) > 100;
}

} // namespace

// The first frame shows the face in its band's colour on white, as the software renderer.
TEST(VueScene3D, PremiereImage)
{
    VueMontree m;
    const QImage image = m.image();
    EXPECT_TRUE(Vert(image.pixel(m.pixel({30, 0.5, 5}))))
        << std::hex << image.pixel(m.pixel({30, 0.5, 5}));
    EXPECT_EQ(image.pixel(2, 2) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_GE(m.vue.images(), 1);
}

// A drag turns the camera and changes the picture; Shift+drag pans it; the wheel zooms.
TEST(VueScene3D, GlisserTourneLaVue)
{
    VueMontree m;
    const QImage avant = m.image();
    const double azimut = m.vue.camera().azimut;
    Souris(&m.vue, QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton);
    Souris(&m.vue, QEvent::MouseMove, {260, 170}, Qt::LeftButton);
    Souris(&m.vue, QEvent::MouseButtonRelease, {260, 170}, Qt::NoButton);
    EXPECT_NEAR(std::remainder(m.vue.camera().azimut - (azimut - 60 * 0.4), 360), 0, 1e-9);
    EXPECT_NE(m.image(), avant);

    const Vecteur3 cible = m.vue.camera().cible;
    Souris(&m.vue, QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton, Qt::ShiftModifier);
    Souris(&m.vue, QEvent::MouseMove, {220, 150}, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_GT(Norme2(m.vue.camera().cible - cible), 0);
    EXPECT_NEAR(std::remainder(m.vue.camera().azimut - (azimut - 60 * 0.4), 360), 0, 1e-9);

    const double distance = m.vue.camera().distance;
    QWheelEvent roue({200, 150}, m.vue.mapToGlobal(QPoint(200, 150)), {}, {0, 120}, Qt::NoButton,
                     {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&m.vue, &roue);
    EXPECT_NEAR(m.vue.camera().distance, distance / 1.1, 1e-9);
}

// The window's grab holds what is written over the picture: the legend's first band.
TEST(VueScene3D, CaptureDeLaFenetreAvecLaLegende)
{
    QWidget fenetre;
    auto *colonne = new QVBoxLayout(&fenetre);
    auto *vue = new VueScene3D(FormatSettings::francais(), &fenetre);
    colonne->addWidget(vue);
    fenetre.resize(400, 300);
    vue->montre(Scene(), true);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
    const QImage image = vue->grabFramebuffer();
    QPoint rouge(-1, -1);
    for (int y = image.height() - 1; y >= 0 && rouge.x() < 0; --y)
        for (int x = 0; x < image.width() / 4 && rouge.x() < 0; ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFF0000u)
                rouge = {x, y};
    ASSERT_GE(rouge.x(), 0);
    const QImage capture = fenetre.grab().toImage();
    EXPECT_EQ(capture.pixel(vue->mapTo(&fenetre, rouge)) & 0xFFFFFF, 0xFF0000u);
}

// A double-click on a hole names its profile; one beside every hole names none.
TEST(VueScene3D, DoubleClicSurUnTrou)
{
    VueMontree m;
    m.vue.setCamera(Camera3D::Dessus(m.vue.scene()));
    QSignalSpy spy(&m.vue, &VueScene3D::trouDoubleClic);
    QTest::mouseDClick(&m.vue, Qt::LeftButton, {}, m.pixel({33, -1, 5}));
    QTest::mouseDClick(&m.vue, Qt::LeftButton, {}, m.pixel({31, 0, 10}));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toInt(), 4);
}

// A face above the threshold turns whole until its reduced mesh comes from the background,
// then through it, and comes back whole at rest.
TEST(VueScene3D, GrandeFaceReduiteEnTournant)
{
    VueScene3D vue(FormatSettings::francais());
    QSignalSpy arrivee(&vue, &VueScene3D::maillageReduitArrive);
    vue.resize(400, 300);
    vue.montre(essai::FaceOndulee(400), true);
    // Not made on the interface's thread: it comes through the event loop.
    EXPECT_FALSE(vue.maillageReduitPret());
    const int total = static_cast<int>(vue.scene().triangles.size());
    ASSERT_GT(total, static_cast<int>(VueScene3D::SeuilReduction));
    vue.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&vue));
    Souris(&vue, QEvent::MouseButtonPress, {200, 150}, Qt::LeftButton);
    Souris(&vue, QEvent::MouseMove, {230, 150}, Qt::LeftButton);
    vue.grabFramebuffer();
    if (!vue.maillageReduitPret()) {
        EXPECT_EQ(vue.trianglesDessines(), total);
    }
    ASSERT_TRUE(arrivee.count() == 1 || arrivee.wait(20000));
    Souris(&vue, QEvent::MouseMove, {260, 150}, Qt::LeftButton);
    vue.grabFramebuffer();
    EXPECT_LE(vue.trianglesDessines(), static_cast<int>(VueScene3D::CibleReduction));
    EXPECT_GT(vue.trianglesDessines(), 0);
    Souris(&vue, QEvent::MouseButtonRelease, {260, 150}, Qt::NoButton);
    vue.grabFramebuffer();
    EXPECT_EQ(vue.trianglesDessines(), total);
}

// The face under the mouse is found by a pass over the triangles until the face's tree comes
// from the background, then through the tree of the scene shown last, with the same answers.
TEST(VueScene3D, PointDeLaFaceParLArbre)
{
    VueScene3D vue(FormatSettings::francais());
    QSignalSpy arrivee(&vue, &VueScene3D::arbreFaceArrive);
    vue.resize(400, 300);
    vue.montre(essai::FaceOndulee(300), true);
    vue.montre(essai::FaceOndulee(120), true);
    EXPECT_FALSE(vue.arbreFacePret());
    const QPointF pixels[] = {{200, 150}, {120, 90}, {310, 240}, {3, 3}};
    std::vector<std::optional<PointFace3D>> sansArbre;
    for (QPointF p : pixels)
        sansArbre.push_back(vue.pointFaceSous(p));
    ASSERT_TRUE(arrivee.wait(20000));
    QTest::qWait(50);
    ASSERT_TRUE(vue.arbreFacePret());
    for (size_t k = 0; k < std::size(pixels); ++k) {
        const auto parArbre = vue.pointFaceSous(pixels[k]);
        ASSERT_EQ(parArbre.has_value(), sansArbre[k].has_value()) << k;
        if (parArbre) {
            EXPECT_EQ(parArbre->point, sansArbre[k]->point);
        }
    }
    EXPECT_TRUE(sansArbre[0].has_value());
    EXPECT_FALSE(sansArbre[3].has_value());
}

// A scene shown while the previous one is being reduced stops that work: only the mesh of the
// scene shown last arrives.
TEST(VueScene3D, NouvelleSceneArreteLaReduction)
{
    ReductionEnFond reduction;
    QSignalSpy pretes(&reduction, &ReductionEnFond::prete);
    const auto premiere = std::make_shared<const Scene3D>(essai::FaceOndulee(500));
    const auto seconde = std::make_shared<const Scene3D>(essai::FaceOndulee(450));
    reduction.lance(premiere, VueScene3D::CibleReduction);
    reduction.lance(seconde, VueScene3D::CibleReduction);
    ASSERT_TRUE(pretes.wait(20000));
    QTest::qWait(50);
    ASSERT_EQ(pretes.count(), 1);
    EXPECT_EQ(pretes[0][0].value<std::shared_ptr<const Scene3D>>(), seconde);
    EXPECT_FALSE(reduction.enCours());

    // Stopped, the one under way announces nothing.
    reduction.lance(premiere, VueScene3D::CibleReduction);
    reduction.arrete();
    EXPECT_FALSE(pretes.wait(300));
}

class Vue3DFenetre : public FenetreEssai
{
};

// From the main window: "Vue 3D" shows the front chosen; a hole under the mouse is named with
// its burden; a double-click on it shows its profile; the export writes a glTF file.
TEST_F(Vue3DFenetre, SuitLeFrontEtMontreLeProfil)
{
    // Before a survey there is nothing to export, and the user is told so.
    action("Vue3D1")->trigger();
    fenetre->findChild<TFVue3D *>(QStringLiteral("FVue3D"))->ExporterSceneClick();
    EXPECT_EQ(dialogs.pris(),
              QStringList{QStringLiteral("message: Aucun front n'est montré : ouvrez un relevé.")});

    ouvreEssai({{1, 1}, {1, 2}, {1, 3}, {2, 4}});
    action("Vue3D1")->trigger();
    auto *fenetre3D = fenetre->findChild<TFVue3D *>(QStringLiteral("FVue3D"));
    ASSERT_NE(fenetre3D, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(fenetre3D));
    VueScene3D *vue = fenetre3D->vue();
    EXPECT_EQ(fenetre3D->windowTitle(), QStringLiteral("Vue 3D — Front 1"));
    vue->setCamera(Camera3D::Dessus(vue->scene()));
    const TProfil &trou2 = session().document().Releve()->ProfilTrous[2];
    const Vecteur3 tete = VersVecteur(trou2.TeteTrou) - Vecteur3{0, 0, 2};
    const QPoint p = vue->camera().projette(tete, vue->width(), vue->height())->pixel.toPoint();
    Souris(vue, QEvent::MouseMove, p, Qt::NoButton);
    EXPECT_TRUE(fenetre3D->findChild<QLabel *>(QStringLiteral("LabelEtat"))
                    ->text()
                    .startsWith(QStringLiteral("Trou 2 : banquette minimale ")));
    action("Vuededessus1")->trigger();
    QTest::mouseDClick(vue, Qt::LeftButton, {}, p);
    EXPECT_TRUE(session().presentation().VueProfilActive());
    EXPECT_EQ(courant().NumeroTrou, 2);

    choisit(combo("CBoxFront"), QStringLiteral("2"));
    EXPECT_EQ(fenetre3D->windowTitle(), QStringLiteral("Vue 3D — Front 2"));
    const size_t unFront = vue->scene().triangles.size();
    fenetre3D->findChild<QAction *>(QStringLiteral("ToutLeReleve"))->trigger();
    EXPECT_EQ(fenetre3D->windowTitle(), QStringLiteral("Vue 3D — Tout le relevé"));
    EXPECT_GT(vue->scene().triangles.size(), unFront);

    const QString glb = dossier.filePath(QStringLiteral("front.glb"));
    dialogs.fichiers.push_back(glb);
    fenetre3D->ExporterSceneClick();
    QFile f(glb);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(4) == "glTF");

    const QString pdf = dossier.filePath(QStringLiteral("vue3d.pdf"));
    dialogs.pdfs.push_back(pdf);
    fenetre3D->ImprimerClick();
    // One A4 page, landscape, titled with the front.
    const essai::PdfLu lu = essai::LitPdf(pdf);
    ASSERT_EQ(lu.pages, 1);
    EXPECT_GT(lu.tailles[0].largeur, lu.tailles[0].hauteur);
    EXPECT_NE(lu.mot(QStringLiteral("Front")), nullptr);
}

// "Couleurs des retards": without a diameter the window says why and keeps the bands; with
// one the charges take their times' colours and the camera stays where the user turned it.
TEST_F(Vue3DFenetre, CouleursDesRetards)
{
    ouvreEssai({{1, 1}, {1, 2}, {1, 3}});
    action("Vue3D1")->trigger();
    auto *fenetre3D = fenetre->findChild<TFVue3D *>(QStringLiteral("FVue3D"));
    ASSERT_NE(fenetre3D, nullptr);
    VueScene3D *vue = fenetre3D->vue();
    auto *raison = fenetre3D->findChild<QLabel *>(QStringLiteral("LabelCouleurs"));
    ParametresTir p = session().document().parametres();
    p.diametre.reset();
    session().document().modifieParametres(QStringLiteral("Diamètre"), p);
    vue->setCamera(Camera3D::Dessus(vue->scene()));
    const Camera3D tournee = vue->camera();

    fenetre3D->findChild<QAction *>(QStringLiteral("CouleursRetards"))->trigger();
    EXPECT_FALSE(vue->scene().retards);
    EXPECT_EQ(raison->text(),
              QStringLiteral("Aucune séquence de tir à montrer (Diamètre (mm) : une valeur est "
                             "nécessaire)"));
    // Too long for the status bar: shown whole, wrapped above the picture, and as a tooltip.
    EXPECT_TRUE(raison->isVisibleTo(fenetre3D));
    EXPECT_TRUE(raison->wordWrap());
    EXPECT_EQ(raison->toolTip(), raison->text());

    p.diametre = 100;
    p.densite = 1.2;
    session().document().modifieParametres(QStringLiteral("Diamètre"), p);
    ASSERT_TRUE(vue->scene().retards);
    EXPECT_TRUE(raison->text().isEmpty());
    EXPECT_FALSE(raison->isVisibleTo(fenetre3D));
    EXPECT_EQ(vue->camera().azimut, tournee.azimut);
    EXPECT_EQ(vue->camera().site, tournee.site);
    bool charge = false;
    for (const Ligne3D &l : vue->scene().lignes)
        charge = charge || (l.genre == GenreLigne::Charge &&
                            l.couleur == CouleurRetard(0, *vue->scene().retards));
    EXPECT_TRUE(charge);

    fenetre3D->findChild<QAction *>(QStringLiteral("CouleursBanquettes"))->trigger();
    EXPECT_FALSE(vue->scene().retards);
}

} // namespace talvex
