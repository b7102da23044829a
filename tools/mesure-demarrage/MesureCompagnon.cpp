// Times whole runs of a command (output thrown away) against the bare QtCore program
// noyau-minimal beside this tool, alternating the two N times, and prints the medians of
// the wall-clock time and of the processor time (user + system), and their ratios.
//   mesure-compagnon N PROGRAMME [ARGUMENTS...]
#include "Mediane.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace
{

struct Duree {
    double mur = -1; // ms
    double processeur = 0;
};

double processeurEnfants()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return (r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
           (r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

// One run to its end; a wall time of -1 when it failed.
Duree unLancement(const QString &programme, const QStringList &arguments)
{
    QProcess processus;
    processus.setStandardOutputFile(QProcess::nullDevice());
    processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double avant = processeurEnfants();
    QElapsedTimer chrono;
    chrono.start();
    processus.start(programme, arguments);
    if (!processus.waitForFinished(60000) || processus.exitCode() != 0)
        return {};
    return {static_cast<double>(chrono.nsecsElapsed()) / 1e6, processeurEnfants() - avant};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3) {
        std::fprintf(stderr, "usage : mesure-compagnon N PROGRAMME [ARGUMENTS...]\n");
        return 1;
    }
    const int n = std::max(1, a[1].toInt());
    const QString noyau = QDir(app.applicationDirPath()).filePath(QStringLiteral("noyau-minimal"));
    std::vector<double> murs[2], processeurs[2];
    for (int i = 0; i < n; ++i) {
        const Duree mesures[2] = {unLancement(a[2], a.mid(3)), unLancement(noyau, {})};
        for (int k = 0; k < 2; ++k) {
            if (mesures[k].mur < 0) {
                std::fprintf(stderr, "mesure-compagnon : un lancement a échoué\n");
                return 1;
            }
            murs[k].push_back(mesures[k].mur);
            processeurs[k].push_back(mesures[k].processeur);
        }
    }
    const double m0 = mediane(murs[0]), m1 = mediane(murs[1]);
    const double p0 = mediane(processeurs[0]), p1 = mediane(processeurs[1]);
    std::printf("commande %.1f ms (processeur %.1f ms), noyau minimal %.1f ms (processeur %.1f "
                "ms), rapports %.2f et %.2f (médianes de %d)\n",
                m0, p0, m1, p1, m0 / m1, p0 / p1, n);
    return 0;
}
