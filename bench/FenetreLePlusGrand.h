#pragma once

// The main window's benches open the largest survey through the real "Ouvrir relevé".
#include "files/MiseEnFormeDonneesBrutes.h"
#include "files/SauvegardeReleve.h"
#include "geometry/GeometrieTrou.h"
#include "session/Dialogs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace talvex::essai
{

// Confirms every dialog with the one file and answers "Non" to every question.
class DialoguesFixes : public Dialogs
{
public:
    explicit DialoguesFixes(QString fichier) : fichier_(std::move(fichier)) {}
    void message(const QString &) override {}
    bool confirmation(const QString &) override { return false; }
    Reponse question(const QString &) override { return Reponse::Non; }
    void error(const QString &texte) override { erreur = texte; }
    std::optional<QString> openFile() override { return fichier_; }
    std::optional<QString> saveFile() override { return std::nullopt; }
    bool printSetup(QPrinter &) override { return false; }
    QString erreur;

private:
    QString fichier_;
};

// The largest instrument text turned into a survey file.
inline QString ReleveLePlusGrand(const QTemporaryDir &dossier, const FormatSettings &f)
{
    QFile texte(QStringLiteral(TALVEX_SAMPLES "/largest.txt"));
    if (!texte.open(QIODevice::ReadOnly))
        return {};
    TReleveBrut brut;
    MiseEnFormeDonneesBrutes(texte.readAll(), brut);
    auto releve = std::make_unique<TReleve>();
    CalculReleveXYZ(brut, *releve, 0);
    const QString chemin = dossier.filePath(QStringLiteral("largest.rel"));
    SauvegardeReleve(*releve, chemin, f);
    return chemin;
}

// The main of a bench of the windows: a widget application, offscreen unless told otherwise;
// what the window keeps in the user's settings (recent files) goes to a folder of this run,
// never to the user's.
inline int MainFenetre(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QTemporaryDir reglages;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, reglages.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace talvex::essai
