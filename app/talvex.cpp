// The desktop program: the main window, optionally opening the survey file named on the
// command line as if it had been chosen with "Ouvrir relevé".
#include "VersionTalvex.h"
#include "format/FormatSettings.h"
#include "ui/AnnonceAffichage.h"
#include "ui/PolicePrincipale.h"
#include "ui/PrechauffageFenetre.h"
#include "ui/PrechauffagePolices.h"
#include "ui/PremierAffichage.h"
#include "ui/TFPrincipale.h"
#include "ui/TitreApplication.h"
#include "ui/TraductionQt.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <cstdio>

int main(int argc, char **argv)
{
    std::thread polices = talvex::PrechauffePolices();
    QApplication app(argc, argv);
    // What needs no font is done while fontconfig's thread finishes.
    QApplication::setApplicationName(talvex::TitreApplication());
    // The desktop entry names the icon; desktops that match windows to their entries
    // show it from the start.
    QApplication::setDesktopFileName(QStringLiteral("talvex"));
    talvex::ChargeTraductionQt(app, QLocale::system());
    const talvex::FormatSettings format = talvex::FormatSettings::systeme();
    talvex::PrechauffeFenetre();
    polices.join();

    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        QStringLiteral("Préparation des tirs de mines : relevés de front de taille."));
    arguments.addHelpOption();
    arguments.addPositionalArgument(QStringLiteral("relevé"),
                                    QStringLiteral("Fichier de relevé (.rel) à ouvrir."),
                                    QStringLiteral("[relevé]"));
    const QCommandLineOption mesure(
        QStringLiteral("mesure-demarrage"),
        QStringLiteral("Quitte dès la fenêtre affichée (mesure du démarrage)."));
    arguments.addOption(mesure);
    const QCommandLineOption version(QStringLiteral("version"),
                                     QStringLiteral("Affiche la version de Talvex."));
    arguments.addOption(version);
    arguments.process(app);
    if (arguments.isSet(version)) {
        std::puts("talvex " TALVEX_VERSION);
        return 0;
    }

    // Without a font every caption, message and question would be blank, and a user
    // could answer "Oui" or "Non" without seeing which: refuse to start instead.
    const QFont police = talvex::PolicePrincipale();
    if (const QString probleme = talvex::ProblemePolice(police); !probleme.isEmpty()) {
        std::fprintf(stderr, "talvex : %s\n", qPrintable(probleme));
        return 1;
    }

    talvex::TFPrincipale fenetre(format);
    // Finding the icon reads the theme's whole index (hundreds of folders, a few
    // milliseconds), which the first frame need not wait for. Asked before the timing's
    // announcement, it runs after it.
    talvex::ApresPremierAffichage(
        fenetre, [] { QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("talvex"))); });
    if (arguments.isSet(mesure))
        talvex::AnnonceAffichage(fenetre);
    fenetre.show();
    if (!arguments.positionalArguments().isEmpty())
        fenetre.OuvrirReleve(arguments.positionalArguments().constFirst());
    return app.exec();
}
