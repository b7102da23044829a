#include "CommandeJson.h"

#include "ArgumentsCli.h"
#include "FormatsFichier.h"
#include "JsonReleve.h"

#include <cstdio>

namespace talvex
{

int CommandeJson(const QStringList &mots)
{
    const ArgumentsCli arguments = LectureArguments(
        mots,
        {QStringLiteral("--locale"), QStringLiteral("--from"), QStringLiteral("--hauteur-mire")},
        1);
    const FormatSettings f = ReglagesFormat(arguments);
    const auto releve = ReleveDesArguments(arguments, f);
    const std::string texte = JsonReleve(*releve, f);
    std::fwrite(texte.data(), 1, texte.size(), stdout);
    return 0;
}

} // namespace talvex
