/*
 * Checks the holes of a survey against the control parameters and reports one row for each. The
 * parameters and the survey make the context, from which ControleReleve draws the rows. Those same
 * rows feed the scan alert, the CSV, JSON or table output, and the exit code.
 */
#include "CommandeCheck.h"
#include "ContexteCli.h"

#include "ArgumentsCli.h"
#include "FaceCli.h"
#include "ForagesCli.h"
#include "FormatsFichier.h"
#include "JsonControle.h"
#include "ParametresTirCli.h"
#include "TableAlignee.h"
#include "files/TexteControle.h"
#include "rapports/ExportControleCsv.h"

#include <algorithm>
#include <cstdio>

namespace talvex
{

namespace
{

constexpr int CodeDefaut = 2;

} // namespace

int CommandeCheck(const QStringList &mots)
{
    const ArgumentsCli arguments = LectureArguments(
        mots,
        OptionsParametres() << QStringLiteral("--csv") << QStringLiteral("--forages")
                            << QStringLiteral("--from") << QStringLiteral("--hauteur-mire")
                            << QStringLiteral("--locale") << OptionsFace(),
        1, DrapeauxParametres() << QStringLiteral("--json") << DrapeauxForages() << DrapeauxFace());
    const FormatSettings f = ReglagesFormat(arguments);
    const ParametresTir parametres = ParametresTirCli(arguments, f).parametres;
    const ParametresControle p = ParametresControleDe(parametres);
    const auto releve = ReleveDesArguments(arguments, f);
    // The middle flag is the one the charge command ties to its firing times; it is false here
    // because the check uses none.
    const std::vector<LigneControle> lignes =
        ControleReleve(ContexteCli(arguments, *releve, parametres, f, {true, false, true}), p);
    AlerteEcartScanCli(lignes, f);
    const QString csv = arguments.option(QStringLiteral("--csv"));
    // The file name is looked at first, so --json counts only when no CSV is asked for.
    if (!csv.isEmpty()) {
        ExportControleCsv(csv, *releve, lignes, f);
    } else if (arguments.drapeau(QStringLiteral("--json"))) {
        std::fputs(JsonControle(lignes).constData(), stdout);
    } else {
        std::vector<QStringList> table{TitresControle()};
        for (const LigneControle &l : lignes)
            table.push_back(CellulesControle(l, f));
        std::fputs(TableAlignee(table).toUtf8().constData(), stdout);
    }
    // Worked out from the rows and not from the output, so the code is the same in the three
    // forms; without rows it is 0.
    const bool defaut = std::any_of(lignes.begin(), lignes.end(),
                                    [](const LigneControle &l) { return l.enDefaut(); });
    return defaut ? CodeDefaut : 0;
}

} // namespace talvex
