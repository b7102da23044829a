// The Korvane instrument on a pseudo-terminal: prints the device a receiver opens, then
// sends a survey text at the pace of 9600 bit/s when Enter is pressed (or after a delay).
#include "PseudoTerminal.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <chrono>
#include <iostream>
#include <string>
#include <thread>

using namespace std::chrono;
using talvex::PseudoTerminal;

namespace
{

// 9600 bit/s with a start and a stop bit around 8 data bits: 960 characters a second.
constexpr double CaracteresParSeconde = 9600.0 / 10.0;

// Settings of one send, reused unchanged for each Enter in interactive mode.
struct Envoi {
    milliseconds retard{0};
    // Number of bytes sent before the pause; negative means no pause.
    qsizetype pauseApres = -1;
    milliseconds pause{0};
};

// Sends the range from depuis up to, not including, jusqua. The amount due is worked out from the
// time since the start, not per turn, so late wake-ups are caught up instead of adding up. An
// empty range sends nothing.
void envoieAuRythme(PseudoTerminal &pty, const std::string &texte, qsizetype depuis,
                    qsizetype jusqua)
{
    const auto debut = steady_clock::now();
    qsizetype envoyes = depuis;
    while (envoyes < jusqua) {
        const double ecoule = duration<double>(steady_clock::now() - debut).count();
        // The extra 1 lets the first byte leave at once. With depuis 0, after 10 ms 9.6 is cut to
        // 9, so 10 bytes are due in total; min keeps the last slice inside the range.
        const qsizetype dus =
            std::min(jusqua, depuis + 1 + static_cast<qsizetype>(ecoule * CaracteresParSeconde));
        pty.write(std::string_view(texte).substr(envoyes, dus - envoyes));
        envoyes = dus;
        std::this_thread::sleep_for(10ms);
    }
}

void envoie(PseudoTerminal &pty, const std::string &texte, const Envoi &envoi)
{
    std::this_thread::sleep_for(envoi.retard);
    const auto taille = static_cast<qsizetype>(texte.size());
    // A cut at or past the end means no pause: 800 on a text of 500 gives 500. A cut of 0 pauses
    // before the first byte.
    const qsizetype coupure = envoi.pauseApres < 0 ? taille : std::min(envoi.pauseApres, taille);
    std::cout << "Envoi de " << taille << " caractères" << std::endl;
    envoieAuRythme(pty, texte, 0, coupure);
    if (coupure < taille) {
        std::cout << "Pause de " << envoi.pause.count() << " ms après " << coupure << " caractères"
                  << std::endl;
        std::this_thread::sleep_for(envoi.pause);
        // A second call restarts the clock. Under a single clock, a 6000 ms pause would count as
        // sending time and 5760 bytes would leave in one burst.
        envoieAuRythme(pty, texte, coupure, taille);
    }
    std::cout << "Relevé envoyé" << std::endl;
}

// Returns defaut only when the option is absent. A value that is not a number, or is negative,
// ends the program with code 2, so the -1 default of pause-at cannot be typed by a user.
long long option(const QCommandLineParser &parser, const QString &nom, long long defaut)
{
    if (!parser.isSet(nom))
        return defaut;
    bool ok = false;
    const long long valeur = parser.value(nom).toLongLong(&ok);
    if (!ok || valeur < 0) {
        std::cerr << "Valeur incorrecte pour --" << nom.toStdString() << " : "
                  << parser.value(nom).toStdString() << std::endl;
        std::exit(2);
    }
    return valeur;
}

void declareOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Simulateur du Korvane sur un pseudo-terminal."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("fichier"),
                                 QStringLiteral("Texte du relevé à envoyer."));
    // The names must match the strings main passes to isSet() and option(). The third field makes
    // an option take a value.
    parser.addOptions({
        {QStringLiteral("after"),
         QStringLiteral("Envoyer une fois après <ms> au lieu d'attendre Entrée."),
         QStringLiteral("ms")},
        {QStringLiteral("late"), QStringLiteral("Attendre encore <ms> avant le premier caractère."),
         QStringLiteral("ms")},
        {QStringLiteral("pause-at"), QStringLiteral("Faire une pause après <n> caractères."),
         QStringLiteral("n")},
        {QStringLiteral("pause"), QStringLiteral("Durée de la pause en ms (défaut 6000)."),
         QStringLiteral("ms")},
        {QStringLiteral("hold"),
         QStringLiteral("Avec --after, garder le port ouvert <ms> après l'envoi (défaut 10000)."),
         QStringLiteral("ms")},
    });
}

// Sends at each Enter until "q" or the end of the input.
void boucleInteractive(PseudoTerminal &pty, const std::string &texte, const Envoi &envoi)
{
    std::string ligne;
    for (;;) {
        std::cout << "Entrée : envoyer le relevé, q : quitter" << std::endl;
        // End of input stops the loop just as "q" does. Any other line sends, and lines typed
        // during a send wait in std::cin and trigger further sends afterwards.
        if (!std::getline(std::cin, ligne) || ligne == "q")
            return;
        envoie(pty, texte, envoi);
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    declareOptions(parser);
    // Exits by itself on --help or an unknown option.
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    QFile fichier(parser.positionalArguments().first());
    if (!fichier.open(QIODevice::ReadOnly)) {
        std::cerr << "Impossible de lire " << fichier.fileName().toStdString() << " : "
                  << fichier.errorString().toStdString() << std::endl;
        return 1;
    }
    // Read once, so every Enter sends the same bytes even if the file changes meanwhile.
    const QByteArray contenu = fichier.readAll();
    const std::string texte(contenu.constData(), static_cast<size_t>(contenu.size()));
    // Read before the pseudo-terminal exists, so a bad value here exits before any device path is
    // printed.
    const Envoi envoi{milliseconds(option(parser, QStringLiteral("late"), 0)),
                      option(parser, QStringLiteral("pause-at"), -1),
                      milliseconds(option(parser, QStringLiteral("pause"), 6000))};
    try {
        // Lives until the end of the try block, where its destructor hangs up the line.
        PseudoTerminal pty;
        // Printed alone on the first line so a script can read it.
        std::cout << pty.slavePath() << std::endl;
        if (!parser.isSet(QStringLiteral("after"))) {
            boucleInteractive(pty, texte, envoi);
            return 0;
        }
        // Adds to the delay in envoie(): --after 2000 with --late 500 starts sending after 2500
        // ms.
        std::this_thread::sleep_for(milliseconds(option(parser, QStringLiteral("after"), 0)));
        envoie(pty, texte, envoi);
        // Hanging up at once would break the receiver's read before its silence ends.
        std::this_thread::sleep_for(milliseconds(option(parser, QStringLiteral("hold"), 10000)));
    } catch (const std::runtime_error &erreur) {
        // Failures to open or write the pseudo-terminal arrive here and give code 1, as an
        // unreadable file does; code 2 is for a wrong command line.
        std::cerr << erreur.what() << std::endl;
        return 1;
    }
    return 0;
}
