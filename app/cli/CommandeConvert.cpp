/*
 * Converts a survey from one file format to another, reading the first positional argument and
 * writing the second with the writer that FormatSortie picks; the same locale conventions serve
 * for both.
 */
#include "CommandeConvert.h"

#include "ArgumentsCli.h"
#include "FormatsFichier.h"

namespace talvex
{

int CommandeConvert(const QStringList &mots)
{
    const ArgumentsCli arguments =
        LectureArguments(mots,
                         {QStringLiteral("--from"), QStringLiteral("--to"),
                          QStringLiteral("--locale"), QStringLiteral("--hauteur-mire")},
                         2);
    const FormatSettings f = ReglagesFormat(arguments);
    const FormatFichier &sortie = FormatSortie(arguments.option(QStringLiteral("--to")));
    const auto releve = ReleveDesArguments(arguments, f);
    // LectureArguments has required exactly two positionals, so index 1 exists.
    sortie.ecrire(*releve, arguments.positionnels[1], f);
    return 0;
}

} // namespace talvex
