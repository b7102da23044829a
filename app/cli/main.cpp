// talvex-cli: the survey computations of Talvex without its window.
#include "ApplicationCli.h"
#include "CommandeCharge.h"
#include "CommandeCheck.h"
#include "CommandeConception.h"
#include "CommandeConvert.h"
#include "CommandeDetails.h"
#include "CommandeExport.h"
#include "CommandeFace.h"
#include "CommandeJson.h"
#include "CommandeParametres.h"
#include "CommandePrint.h"
#include "CommandeReceive.h"
#include "CommandeRender.h"
#include "CommandeSequence.h"
#include "VersionTalvex.h"
#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"

#include <QStringList>

#include <cstdio>

using namespace talvex;

namespace
{

struct Commande {
    const char *nom;
    const char *usage;
    int (*executer)(const QStringList &mots);
};

// One row per subcommand, in alphabetical order. The commands that compute from the blast
// parameters read FICHIER's parameters file (FICHIER.tir beside it) unless --sans-parametres is
// given; each parameter's option overrides it (see "parametres"). Those that take hole tracks
// read FICHIER.forages.csv beside it unless --forages names another file or --sans-forages is
// given; those that fire the blast read FICHIER.sequence.csv (the per-hole times) likewise,
// with --sequence and --sans-sequence.
const Commande commandes[] = {
    {"charge",
     "charge FICHIER --diametre D --densite R [--bourrage St] [--densite-roche R] [--k K] "
     "[--securite F] [--seuil S] [--loi-k K --loi-beta B --distance-ouvrage D "
     "[--vitesse-limite V]] [options de la séquence] [--sequence F | --sans-sequence] "
     "[--forages F | --sans-forages] [--front N] [--json | --csv SORTIE] "
     "[--from rel|instrument|exchange] [--hauteur-mire TEXTE] [--locale NOM]",
     CommandeCharge},
    {"check",
     "check FICHIER [--seuil S] [--bourrage B] [--forages F | --sans-forages] [--json | --csv "
     "SORTIE] "
     "[--from rel|instrument|exchange] [--hauteur-mire TEXTE] [--locale NOM]",
     CommandeCheck},
    {"conception",
     "conception FICHIER --front N [--banquette B] [--bourrage St] [--recul-min R] "
     "[--recul-max R] [--inclinaisons A-B] [--critere prevue|ecart] [--forages F | "
     "--sans-forages] [--json] [--out "
     "NOUVEAU.rel] "
     "[--from rel|instrument|exchange] [--hauteur-mire TEXTE] [--locale NOM]",
     CommandeConception},
    {"convert",
     "convert ENTRÉE SORTIE [--from rel|instrument|exchange] [--to rel|exchange] "
     "[--hauteur-mire TEXTE] [--locale NOM]",
     CommandeConvert},
    {"details", "details FICHIER --profil N [--locale NOM]", CommandeDetails},
    {"export",
     "export FICHIER --to iredes|csv|dxf --out SORTIE [--front N] [--est E] [--nord N] "
     "[--altitude Z] [--gisement B] [--iredes-nord-x] [--forages F | --sans-forages] [options des "
     "paramètres] "
     "[--from rel|instrument|exchange] [--hauteur-mire TEXTE] [--locale NOM]",
     CommandeExport},
    {"face", "face SCAN [--json] [--locale NOM]", CommandeFace},
    {"json", "json FICHIER [--from rel|instrument|exchange] [--hauteur-mire TEXTE] [--locale NOM]",
     CommandeJson},
    {"parametres",
     "parametres FICHIER [options des paramètres] [--sans-parametres] [--json] [--locale NOM]",
     CommandeParametres},
    {"print",
     "print FICHIER (--page profil --profil N | --page dessus|tableau|profils [--front F] | "
     "--page carte [--front F] [--bourrage St] [--forages F | --sans-forages] | "
     "--page plan|rapport|sequence [--front F] --diametre D --densite R [options des paramètres] "
     "[--forages F | --sans-forages] [--sequence F | --sans-sequence]) [--banquette-prevue B] "
     "[--locale NOM] (--pdf SORTIE.pdf | "
     "--ops [--dpi N])",
     CommandePrint},
    {"receive", "receive --port PÉRIPHÉRIQUE --out FICHIER", CommandeReceive},
    {"render",
     "render FICHIER (--view profil --profil N | --view dessus --front F [--retards] "
     "[--sequence F | --sans-sequence] | --view carte --front F "
     "[--bourrage St] [--forages T | --sans-forages]) [--banquette-prevue B] [--locale NOM] (--png "
     "SORTIE.png | "
     "--ops) | render FICHIER --view 3d --front F [--azimut A] [--site E] [--bourrage St] "
     "[--forages T | --sans-forages] [--banquette-prevue B] (--png SORTIE.png | --ops)",
     CommandeRender},
    {"sequence",
     "sequence FICHIER --diametre D --densite R [--front N] [--json] [options des paramètres] "
     "[--sequence F | --sans-sequence] [--from rel|instrument|exchange] [--hauteur-mire TEXTE] "
     "[--locale NOM]",
     CommandeSequence},
};

int usage(FILE *sortie, int code)
{
    std::fputs("Usage : talvex-cli COMMANDE ARGUMENTS | --help | --version\n", sortie);
    for (const Commande &c : commandes)
        std::fprintf(sortie, "  talvex-cli %s\n", c.usage);
    return code;
}

// Every failure is one line on the error output; the message may quote a file's text or
// name, whose control characters must not reach the terminal.
int echec(const QString &message)
{
    QString ligne = message;
    ligne.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    const QByteArray texte = "talvex-cli : " + EchappementControles(ligne).toUtf8() + '\n';
    std::fwrite(texte.constData(), 1, static_cast<size_t>(texte.size()), stderr);
    return 1;
}

QtMessageHandler messagesQt = nullptr;

// Qt complains on the error output when XDG_RUNTIME_DIR is unset (a root shell, a cron job)
// and the drawing commands start a GUI application; that output is for our French lines.
void FiltreMessagesQt(QtMsgType type, const QMessageLogContext &contexte, const QString &message)
{
    if (!message.startsWith(QLatin1String("QStandardPaths: ")))
        messagesQt(type, contexte, message);
}

} // namespace

int main(int argc, char *argv[])
{
    messagesQt = qInstallMessageHandler(FiltreMessagesQt);
    const auto app = ApplicationCli(argc, argv);
    QStringList mots = QCoreApplication::arguments().mid(1);
    if (mots.isEmpty())
        return usage(stderr, 1);
    const QString nom = mots.takeFirst();
    if (nom == QStringLiteral("--help") || nom == QStringLiteral("-h"))
        return usage(stdout, 0);
    if (nom == QStringLiteral("--version")) {
        std::puts("talvex-cli " TALVEX_VERSION);
        return 0;
    }
    for (const Commande &c : commandes) {
        if (nom != QLatin1String(c.nom))
            continue;
        try {
            return c.executer(mots);
        } catch (const ErreurConversion &e) {
            return echec(e.message());
        }
    }
    return echec(QStringLiteral("commande inconnue : %1").arg(nom));
}
