// Times launch-to-first-shown-window of talvex (on a survey) against the minimal window,
// alternating the two N times, and prints the medians and their ratio.
//   mesure-demarrage N TALVEX SURVEY.rel FENETRE-MINIMALE
#include "Mediane.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

// Milliseconds from start() to the "affichee" line, or -1 when it never came.
double unLancement(const QString &programme, const QStringList &arguments)
{
    QProcess processus;
    processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer chrono;
    chrono.start();
    processus.start(programme, QStringList(arguments) << QStringLiteral("--mesure-demarrage"));
    while (processus.waitForReadyRead(10000))
        if (processus.readAll().contains("affichee")) {
            const double ms = static_cast<double>(chrono.nsecsElapsed()) / 1e6;
            processus.waitForFinished(10000);
            return ms;
        }
    processus.kill();
    processus.waitForFinished();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() != 5) {
        std::fprintf(stderr, "usage : mesure-demarrage N TALVEX RELEVE.rel FENETRE-MINIMALE\n");
        return 1;
    }
    const int n = std::max(1, a[1].toInt());
    std::vector<double> talvex, minimale;
    for (int i = 0; i < n; ++i) {
        talvex.push_back(unLancement(a[2], {a[3]}));
        minimale.push_back(unLancement(a[4], {}));
        if (talvex.back() < 0 || minimale.back() < 0) {
            std::fprintf(stderr, "mesure-demarrage : une fenêtre ne s'est pas affichée\n");
            return 1;
        }
    }
    const double t = mediane(talvex), m = mediane(minimale);
    std::printf("talvex %.1f ms, fenêtre minimale %.1f ms, rapport %.2f (médianes de %d)\n", t, m,
                t / m, n);
    return 0;
}
