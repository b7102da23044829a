// talvex-cli: the survey computations of Talvex without its window.
#include "CommandeConvert.h"
#include "CommandeJson.h"
#include "CommandeReceive.h"
#include "format/ErreurConversion.h"

#include <QCoreApplication>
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

// One row per subcommand, in alphabetical order.
const Commande commandes[] = {
    {"convert",
     "convert ENTRÉE SORTIE [--from rel|instrument|exchange] [--to rel|exchange] "
     "[--hauteur-mire TEXTE] [--locale NOM]",
     CommandeConvert},
    {"json", "json FICHIER [--from rel|instrument|exchange] [--hauteur-mire TEXTE] [--locale NOM]",
     CommandeJson},
    {"receive", "receive --port PÉRIPHÉRIQUE --out FICHIER", CommandeReceive},
};

int usage(FILE *sortie, int code)
{
    std::fputs("Usage : talvex-cli COMMANDE ARGUMENTS\n", sortie);
    for (const Commande &c : commandes)
        std::fprintf(sortie, "  talvex-cli %s\n", c.usage);
    return code;
}

// Every failure is one line on the error output; the message may quote a file's text.
int echec(const QString &message)
{
    QString ligne = message;
    ligne.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    std::fprintf(stderr, "talvex-cli : %s\n", ligne.toUtf8().constData());
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList mots = QCoreApplication::arguments().mid(1);
    if (mots.isEmpty())
        return usage(stderr, 1);
    const QString nom = mots.takeFirst();
    if (nom == QStringLiteral("--help") || nom == QStringLiteral("-h"))
        return usage(stdout, 0);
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
