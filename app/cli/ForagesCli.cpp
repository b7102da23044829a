#include "ForagesCli.h"

#include "files/LectureForages.h"

#include <QFileInfo>

namespace talvex
{

namespace
{

const QString SansForages = QStringLiteral("--sans-forages");

QString FichierForagesDe(const ArgumentsCli &arguments)
{
    const QString option = arguments.option(QStringLiteral("--forages"));
    if (!option.isEmpty())
        return option;
    const QString releve = arguments.positionnels.value(0);
    if (arguments.drapeau(SansForages) || releve.isEmpty() || releve == QStringLiteral("-"))
        return {};
    const QString associe = NomForagesAssocie(releve);
    return QFileInfo(associe).isFile() ? associe : QString();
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
