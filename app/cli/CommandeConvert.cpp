#include "CommandeConvert.h"

#include "ArgumentsCli.h"
#include "FormatsFichier.h"

#include <memory>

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
    const FormatReleve entree = FormatEntree(arguments.option(QStringLiteral("--from")));
    const FormatFichier &sortie = FormatSortie(arguments.option(QStringLiteral("--to")));
    auto releve = std::make_unique<TReleve>();
    ChargementReleve(entree, arguments.positionnels[0], *releve, f,
                     arguments.option(QStringLiteral("--hauteur-mire")));
    sortie.ecrire(*releve, arguments.positionnels[1], f);
    return 0;
}

} // namespace talvex
