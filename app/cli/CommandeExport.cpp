/*
 * Writes the drill plan of a survey, whole or for one front, to a file in the format asked for.
 * The format and the output name are checked first, so that a mistake in them stops the command
 * before any survey is read. The context then gives the plan, and the plan alone feeds the export.
 */
#include "CommandeExport.h"
#include "ContexteCli.h"

#include "ArgumentsCli.h"
#include "FaceCli.h"
#include "ForagesCli.h"
#include "FormatsFichier.h"
#include "ParametresTirCli.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "rapports/ExportForation.h"

#include <cstdio>

namespace talvex
{

namespace
{

const QString NordEnX = QStringLiteral("--iredes-nord-x");

FormatForation FormatDemande(const ArgumentsCli &arguments)
{
    const auto format = FormatForationParNom(arguments.option(QStringLiteral("--to")));
    if (!format)
        throw ErreurConversion(QStringLiteral("--to iredes, --to csv ou --to dxf est attendu"));
    // Refused rather than ignored, so that nobody believes the axes were swapped in a CSV or DXF
    // file.
    if (arguments.drapeau(NordEnX) && *format != FormatForation::Iredes)
        throw ErreurConversion(QStringLiteral("%1 ne vaut qu'avec --to iredes").arg(NordEnX));
    return *format;
}

// Without the option there is no number at all, which stands for every front; a typed 0 stays a
// front number and is passed on as such.
std::optional<int> FrontDemande(const ArgumentsCli &arguments)
{
    const QString texte = arguments.option(QStringLiteral("--front"));
    if (texte.isEmpty())
        return std::nullopt;
    return StrToInt(texte);
}

} // namespace

int CommandeExport(const QStringList &mots)
{
    const ArgumentsCli arguments = LectureArguments(
        mots,
        OptionsParametres() << QStringLiteral("--to") << QStringLiteral("--out")
                            << QStringLiteral("--front") << QStringLiteral("--forages")
                            << QStringLiteral("--from") << QStringLiteral("--hauteur-mire")
                            << QStringLiteral("--locale") << OptionsFace(),
        1, DrapeauxParametres() << NordEnX << DrapeauxForages() << DrapeauxFace());
    const FormatForation format = FormatDemande(arguments);
    const QString sortie = arguments.option(QStringLiteral("--out"));
    if (sortie.isEmpty())
        throw ErreurConversion(QStringLiteral("--out FICHIER est attendu"));
    const FormatSettings f = ReglagesFormat(arguments);
    const ParametresTir p = ParametresTirCli(arguments, f).parametres;
    const auto releve = ReleveDesArguments(arguments, f);
    const PlanForation plan = PlanDeForation(
        ContexteCli(arguments, *releve, p, f, {true, false, true}), FrontDemande(arguments));
    ExportForation(sortie, plan, format, arguments.drapeau(NordEnX));
    // Sent to the error output after the export has succeeded: it is a notice, and the command
    // still returns 0.
    if (!plan.georeference.definie)
        std::fprintf(stderr, "talvex-cli : %s\n", AvisSansGeoreference().toUtf8().constData());
    return 0;
}

} // namespace talvex
