#include "ForagesCli.h"

#include "files/LectureForages.h"

namespace talvex
{

Forages ForagesCli(const ArgumentsCli &arguments, const TReleve &releve, const FormatSettings &f)
{
    const QString fichier = arguments.option(QStringLiteral("--forages"));
    return fichier.isEmpty() ? Forages{} : ChargementForages(fichier, releve, f);
}

} // namespace talvex
