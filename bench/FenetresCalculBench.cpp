// The interface thread's answer on the largest survey with the check, plan and design windows
// open: choosing another front, "Appliquer" in the design window, and undoing and redoing it.
// Each timed figure is how long the interface thread is held by the action itself; the counter
// `figures_ms` is how long until every window shows its figures again (the work left to the
// worker threads included). Every answer must stay under 100 ms.
#include "FenetreLePlusGrand.h"
#include "ui/TFConceptionFront.h"
#include "ui/TFPrincipale.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <functional>

using namespace talvex;
using essai::DialoguesFixes;
using essai::ReleveLePlusGrand;

namespace
{

// The main window on the largest survey with the three windows that compute open.
struct Banc {
    QTemporaryDir dossier;
    FormatSettings f = FormatSettings::francais();
    DialoguesFixes dialogs{ReleveLePlusGrand(dossier, f)};
    TFPrincipale fenetre{f, &dialogs};
    std::vector<QWidget *> secondaires;
    int front = 1;

    Banc()
    {
        fenetre.show();
        action("Chargerrelev1")->trigger();
        // A planned burden, so that the design proposes.
        fenetre.session().document().modifieParametre(&ParametresTir::banquettePrevue, 4.0);
        for (const char *nom :
             {"Controledesbanquettes1", "Plandechargement1", "Conceptiondufront1"})
            action(nom)->trigger();
        for (const char *nom : {"FControleBanquettes", "FPlanChargement", "FConceptionFront"})
            secondaires.push_back(fenetre.findChild<QWidget *>(QString::fromLatin1(nom)));
        attendFigures();
    }
    QAction *action(const char *nom)
    {
        return fenetre.findChild<QAction *>(QString::fromLatin1(nom));
    }
    TFConceptionFront *conception()
    {
        return fenetre.findChild<TFConceptionFront *>(QStringLiteral("FConceptionFront"));
    }
    // Until no window says it is computing.
    void attendFigures()
    {
        const auto enCours = [this] {
            for (QWidget *w : secondaires)
                if (w->findChild<QLabel *>(QStringLiteral("LabelFront"))
                        ->text()
                        .contains(QStringLiteral("en cours")))
                    return true;
            return false;
        };
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        } while (enCours());
        QCoreApplication::processEvents();
    }
    // The user typing the next front's number over the front selector.
    void choisitFrontSuivant()
    {
        front = front % 4 + 1;
        auto *combo = fenetre.findChild<QComboBox *>(QStringLiteral("CBoxFront"));
        combo->lineEdit()->setText(QString::number(front));
        emit combo->lineEdit()->textEdited(combo->lineEdit()->text());
    }
    // A change of the blast the windows compute again from, without touching the holes.
    void change()
    {
        static bool alterne = false;
        alterne = !alterne;
        fenetre.session().document().modifieParametre(&ParametresTir::seuil,
                                                      alterne ? std::optional(2.0) : std::nullopt);
        attendFigures();
    }
};

// Times `mesure` alone; `avant` and `apres` set the stage and put it back, untimed.
void Mesure(benchmark::State &etat, Banc &banc, const std::function<void()> &avant,
            const std::function<void()> &mesure, const std::function<void()> &apres)
{
    double figures = 0;
    for (auto _ : etat) {
        avant();
        QElapsedTimer chrono;
        chrono.start();
        mesure();
        etat.SetIterationTime(static_cast<double>(chrono.nsecsElapsed()) * 1e-9);
        banc.attendFigures();
        figures += static_cast<double>(chrono.nsecsElapsed()) * 1e-6;
        apres();
    }
    etat.counters["figures_ms"] = benchmark::Counter(figures, benchmark::Counter::kAvgIterations);
    if (!banc.dialogs.erreur.isEmpty())
        etat.SkipWithError("a dialog reported an error");
}

// In the view named by the menu command `vue`.
void ChoisirUnAutreFront(benchmark::State &etat, const char *vue)
{
    Banc banc;
    banc.action(vue)->trigger();
    banc.attendFigures();
    // A change first: the front chosen has not been designed yet, as on first choosing it.
    Mesure(
        etat, banc, [&] { banc.change(); }, [&] { banc.choisitFrontSuivant(); }, [] {});
}
BENCHMARK_CAPTURE(ChoisirUnAutreFront, profil, "Profildestrous1")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(6);
BENCHMARK_CAPTURE(ChoisirUnAutreFront, dessus, "Vuededessus1")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(6);
BENCHMARK_CAPTURE(ChoisirUnAutreFront, carte, "Cartedesbanquettes1")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(6);

void Appliquer(benchmark::State &etat)
{
    Banc banc;
    Mesure(
        etat, banc, [] {}, [&] { banc.conception()->BtnAppliquer->click(); },
        [&] {
            banc.action("Annuler1")->trigger();
            banc.attendFigures();
        });
}
BENCHMARK(Appliquer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);

void AnnulerAppliquer(benchmark::State &etat)
{
    Banc banc;
    Mesure(
        etat, banc,
        [&] {
            banc.conception()->BtnAppliquer->click();
            banc.attendFigures();
        },
        [&] { banc.action("Annuler1")->trigger(); }, [] {});
}
BENCHMARK(AnnulerAppliquer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);

void RetablirAppliquer(benchmark::State &etat)
{
    Banc banc;
    Mesure(
        etat, banc,
        [&] {
            banc.conception()->BtnAppliquer->click();
            banc.attendFigures();
            banc.action("Annuler1")->trigger();
            banc.attendFigures();
        },
        [&] { banc.action("Retablir1")->trigger(); },
        [&] {
            banc.action("Annuler1")->trigger();
            banc.attendFigures();
        });
}
BENCHMARK(RetablirAppliquer)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(4);

} // namespace

int main(int argc, char **argv)
{
    return essai::MainFenetre(argc, argv);
}
