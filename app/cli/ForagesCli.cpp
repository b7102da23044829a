/*
 * Finds the hole track file of a survey and loads it, or gives empty tracks when there is none.
 */
#include "ForagesCli.h"

#include "files/LectureForages.h"

namespace talvex
{

namespace
{

const QString SansForages = QStringLiteral("--sans-forages");

// --sans-forages only matters when --forages is empty: a file named outright is read even with the
// flag.
QString FichierForagesDe(const ArgumentsCli &arguments)
{
    const QString option = arguments.option(QStringLiteral("--forages"));
    return option.isEmpty() ? FichierAssocie(arguments, SansForages, NomForagesAssocie) : option;
}

} // namespace

Forages ForagesCli(const ArgumentsCli &arguments, const TReleve &releve, const FormatSettings &f)
{
    const QString fichier = FichierForagesDe(arguments);
    return fichier.isEmpty() ? Forages{} : ChargementForages(fichier, releve, f);
}

QStringList DrapeauxForages()
{
    return {SansForages};
}

} // namespace talvex
