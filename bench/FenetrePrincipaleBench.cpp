// The main window's heaviest commands on the largest survey (100 profiles of 99 face
// points): "Ouvrir relevé" up to the drawn profile and its details, and an edit followed
// by the repaint of the paint box. Each must stay well under 50 ms.
#include "FenetreLePlusGrand.h"
#include "ui/PaintBoxRetenue.h"
#include "ui/TFPrincipale.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>

using namespace talvex;
using essai::DialoguesFixes;
using essai::ReleveLePlusGrand;

namespace
{

void signaleErreur(benchmark::State &etat, const QString &erreur)
{
    // The library keeps the pointer, not a copy.
    static std::string message;
    if (erreur.isEmpty())
        return;
    message = erreur.toStdString();
    etat.SkipWithError(message.c_str());
}

struct Banc {
    QTemporaryDir dossier;
    FormatSettings f = FormatSettings::francais();
    DialoguesFixes dialogs{ReleveLePlusGrand(dossier, f)};
    TFPrincipale fenetre{f, &dialogs};
    Banc() { fenetre.show(); }
    QAction *action(const char *nom)
    {
        return fenetre.findChild<QAction *>(QString::fromLatin1(nom));
    }
};

void OuvrirLePlusGrandReleve(benchmark::State &etat)
{
    Banc banc;
    for (auto _ : etat) {
        banc.action("Chargerrelev1")->trigger();
        banc.action("Fermer1")->trigger();
    }
    signaleErreur(etat, banc.dialogs.erreur);
}
BENCHMARK(OuvrirLePlusGrandReleve)->Unit(benchmark::kMillisecond);

void ModifierPuisRepeindre(benchmark::State &etat)
{
    Banc banc;
    banc.action("Chargerrelev1")->trigger();
    auto *recul = banc.fenetre.findChild<QLineEdit *>(QStringLiteral("EdtRecul"));
    auto *dessin = banc.fenetre.findChild<QWidget *>(QStringLiteral("PaintBoxDonnees"));
    bool alterne = false;
    for (auto _ : etat) {
        recul->setText(alterne ? QStringLiteral("3") : QStringLiteral("4"));
        alterne = !alterne;
        // The field commits on the key, as the user's Enter does.
        QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(recul, &entree);
        dessin->repaint();
    }
    // An edit the window did not take would time nothing.
    if (banc.fenetre.session().document().pile().count() == 0)
        etat.SkipWithError("la modification n'a pas été prise");
    signaleErreur(etat, banc.dialogs.erreur);
}
BENCHMARK(ModifierPuisRepeindre)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return essai::MainFenetre(argc, argv);
}
