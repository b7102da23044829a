// Times launch-to-first-shown-window of talvex (on a survey) against the bare window.
//   mesure-demarrage N TALVEX RELEVE.rel FENETRE-MINIMALE [--texte]
// The programs run in rounds, one run of each per round, their order turning from round to
// round, so that whatever else loads the machine falls on all of them alike; the first rounds
// only warm the disk cache and are not counted. For each program: the median and the middle
// half (first to third quartile) of N runs; then the median of the rounds' own ratios, the
// figure to judge by, and the ratio of the medians. With --texte, the bare window is also run
// drawing text in its first frame (fenetre-minimale --texte), as a second yardstick.
#include "Mediane.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{

constexpr int toursChauffe = 3;

struct Programme {
    const char *nom;
    QString chemin;
    QStringList arguments;
    std::vector<double> ms;
};

// Milliseconds from start() to the "affichee" line, or -1 when it never came.
double unLancement(const Programme &programme)
{
    QProcess processus;
    processus.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer chrono;
    chrono.start();
    processus.start(programme.chemin, QStringList(programme.arguments)
                                          << QStringLiteral("--mesure-demarrage"));
    QByteArray lu;
    while (processus.waitForReadyRead(10000)) {
        lu += processus.readAll();
        if (lu.contains("affichee")) {
            const double ms = static_cast<double>(chrono.nsecsElapsed()) / 1e6;
            processus.waitForFinished(10000);
            return ms;
        }
    }
    processus.kill();
    processus.waitForFinished();
    return -1;
}

void montre(const Programme &p)
{
    const Quartiles q = quartiles(p.ms);
    std::printf("%-26s médiane %6.1f ms, moitié centrale %.1f–%.1f ms (écart %.1f)\n", p.nom,
                mediane(p.ms), q.premier, q.troisieme, q.troisieme - q.premier);
}

void montreRapport(const Programme &talvex, const Programme &reference)
{
    std::vector<double> rapports;
    for (size_t i = 0; i < talvex.ms.size(); ++i)
        rapports.push_back(talvex.ms[i] / reference.ms[i]);
    const Quartiles q = quartiles(rapports);
    std::printf("rapport à la %-13s médiane des tours %.2f (moitié centrale %.2f–%.2f), "
                "rapport des médianes %.2f\n",
                reference.nom, mediane(rapports), q.premier, q.troisieme,
                mediane(talvex.ms) / mediane(reference.ms));
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList a = app.arguments();
    const bool texte = a.removeAll(QStringLiteral("--texte")) > 0;
    if (a.size() != 5) {
        std::fprintf(stderr,
                     "usage : mesure-demarrage N TALVEX RELEVE.rel FENETRE-MINIMALE [--texte]\n");
        return 1;
    }
    const int n = std::max(1, a[1].toInt());
    std::vector<Programme> programmes = {{"talvex", a[2], {a[3]}, {}},
                                         {"fenêtre nue", a[4], {}, {}}};
    if (texte)
        programmes.push_back({"fenêtre avec texte", a[4], {QStringLiteral("--texte")}, {}});
    const size_t k = programmes.size();
    for (int tour = -toursChauffe; tour < n; ++tour)
        for (size_t j = 0; j < k; ++j) {
            Programme &p = programmes[(j + static_cast<size_t>(tour + toursChauffe)) % k];
            const double ms = unLancement(p);
            if (ms < 0) {
                std::fprintf(stderr, "mesure-demarrage : %s ne s'est pas affiché\n", p.nom);
                return 1;
            }
            if (tour >= 0)
                p.ms.push_back(ms);
        }
    std::printf("%d tours comptés (après %d de chauffe)\n", n, toursChauffe);
    for (const Programme &p : programmes)
        montre(p);
    for (size_t j = 1; j < k; ++j)
        montreRapport(programmes[0], programmes[j]);
    return 0;
}
