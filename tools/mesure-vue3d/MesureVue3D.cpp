// Frames a second of the 3-D view in a main window, drawn through the event loop as the window
// draws them: at rest (the same picture asked again), then while a held mouse button turns it,
// one move an event-loop pass as a real drag delivers them.
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" mesure-vue3d [--triangles N | RELEVE.rel]
//            [--secondes S]
//
// Without a survey it draws a waved face of about N triangles (default 200 000); with one, the
// scene of every front of the survey, as "Tout le relevé" shows it.
#include "FaceOndulee.h"
#include "files/ChargementReleve.h"
#include "geometry/IndexDuFront.h"
#include "ui/VueScene3D.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QStatusBar>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <functional>

namespace
{

using namespace talvex;

Scene3D SceneDuReleve(const QString &chemin, const FormatSettings &f)
{
    TReleve releve;
    ChargeReleve(chemin, FormatReleve::Automatique, releve, f);
    const ParametresTir p;
    return SceneDesFronts(ContexteTir(releve), FrontsDuReleve(releve), ParametresCarteDe(p),
                          GeoreferenceDe(p), f);
}

void Souris(VueScene3D &vue, QEvent::Type type, QPoint p)
{
    const Qt::MouseButton bouton = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, p, vue.mapToGlobal(p), bouton, Qt::LeftButton, {});
    QApplication::sendEvent(&vue, &e);
}

// Frames drawn a second while `pas` runs once every pass of the event loop.
double ImagesParSeconde(VueScene3D &vue, double secondes, const std::function<void()> &pas)
{
    QTimer tic;
    tic.setInterval(0);
    QObject::connect(&tic, &QTimer::timeout, pas);
    const long long debut = vue.images();
    QElapsedTimer chrono;
    chrono.start();
    tic.start();
    while (chrono.elapsed() < secondes * 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    tic.stop();
    return (vue.images() - debut) * 1000.0 / chrono.elapsed();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const FormatSettings f = FormatSettings::francais();
    const QStringList arguments = app.arguments().mid(1);
    auto option = [&](const QString &nom, double defaut) {
        const qsizetype i = arguments.indexOf(nom);
        return i >= 0 && i + 1 < arguments.size() ? arguments[i + 1].toDouble() : defaut;
    };
    const double secondes = option(QStringLiteral("--secondes"), 5);
    const int cote = static_cast<int>(
        std::lround(1 + std::sqrt(option(QStringLiteral("--triangles"), 200000) / 2)));
    const QString releve = !arguments.isEmpty() && arguments.last().endsWith(QStringLiteral(".rel"))
                               ? arguments.last()
                               : QString();

    // In a main window with its menu and status bars, as the 3-D window shows it: the window
    // is composed with the view's picture each frame.
    QMainWindow fenetre;
    auto *vue3D = new VueScene3D(f);
    VueScene3D &vue = *vue3D;
    fenetre.setCentralWidget(vue3D);
    fenetre.menuBar()->addMenu(QStringLiteral("&Fichier"));
    fenetre.statusBar()->showMessage(QStringLiteral("Trou 1 : banquette minimale 3,2 m"));
    fenetre.resize(1024, 820);
    QElapsedTimer reduction;
    qint64 reductionMs = -1;
    QObject::connect(&vue, &VueScene3D::maillageReduitArrive,
                     [&] { reductionMs = reduction.elapsed(); });
    reduction.start();
    vue.montre(releve.isEmpty() ? essai::FaceOndulee(cote) : SceneDuReleve(releve, f), true);
    fenetre.show();
    // The first frame, and a reduced mesh made in the background, before timing.
    ImagesParSeconde(vue, 1, [&vue] { vue.update(); });
    while (vue.scene().triangles.size() > VueScene3D::SeuilReduction && reductionMs < 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    const double repos = ImagesParSeconde(vue, secondes, [&vue] { vue.update(); });
    const int dessinesRepos = vue.trianglesDessines();
    Souris(vue, QEvent::MouseButtonPress, {500, 400});
    int x = 500;
    const double tournant = ImagesParSeconde(vue, secondes, [&] {
        x = x >= 900 ? 100 : x + 2;
        Souris(vue, QEvent::MouseMove, {x, 400});
    });
    const int dessinesTournant = vue.trianglesDessines();
    Souris(vue, QEvent::MouseButtonRelease, {x, 400});

    vue.makeCurrent();
    const auto *rendu =
        reinterpret_cast<const char *>(vue.context()->functions()->glGetString(GL_RENDERER));
    std::printf("%s, %dx%d, %zu triangles\n", rendu, vue.width(), vue.height(),
                vue.scene().triangles.size());
    if (reductionMs >= 0)
        std::printf("maillage réduit prêt en %lld ms\n", static_cast<long long>(reductionMs));
    std::printf("au repos : %.1f images/s (%d triangles dessinés)\n", repos, dessinesRepos);
    std::printf("en tournant : %.1f images/s (%d triangles dessinés)\n", tournant,
                dessinesTournant);
    return 0;
}
