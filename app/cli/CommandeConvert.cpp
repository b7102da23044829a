#include "CommandeConvert.h"

#include "ArgumentsCli.h"
#include "FormatsFichier.h"

#include <memory>

namespace talvex
{

int CommandeConvert(const QStringList &mots)
{
    const ArgumentsCli arguments = LectureArguments(
        mots, {QStringLiteral("--from"), QStringLiteral("--to"), QStringLiteral("--locale")}, 2);
    const FormatSettings f = ReglagesFormat(arguments);
    const FormatFichier &entree = FormatParNom(arguments.option(QStringLiteral("--from")));
    const FormatFichier &sortie = FormatParNom(arguments.option(QStringLiteral("--to")));
    auto releve = std::make_unique<TReleve>();
    ChargementReleve(entree, arguments.positionnels[0], *releve, f);
    sortie.ecrire(*releve, arguments.positionnels[1], f);
    return 0;
}

} // namespace talvex
