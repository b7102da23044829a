/*
 * Writes a whole survey as JSON on the standard output, reading it in the format and with the
 * locale conventions the arguments give.
 */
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
    JsonReleve(*releve, f, stdout);
    return 0;
}

} // namespace talvex
