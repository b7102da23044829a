#include "CommandeCheck.h"

#include "ArgumentsCli.h"
#include "ForagesCli.h"
#include "FormatsFichier.h"
#include "JsonControle.h"
#include "TableAlignee.h"
#include "files/ExportControleCsv.h"
#include "files/TexteControle.h"

#include <algorithm>
#include <cstdio>

namespace talvex
{

namespace
{

constexpr int CodeDefaut = 2;

ParametresControle Parametres(const ArgumentsCli &arguments, const FormatSettings &f)
{
    ParametresControle p;
    const QString seuil = arguments.option(QStringLiteral("--seuil"));
    const QString bourrage = arguments.option(QStringLiteral("--bourrage"));
    if (!seuil.isEmpty())
        p.seuil = LongueurControle(seuil, f);
    if (!bourrage.isEmpty())
        p.bourrage = LongueurControle(bourrage, f);
    return p;
}

} // namespace

int CommandeCheck(const QStringList &mots)
{
    const ArgumentsCli arguments = LectureArguments(
        mots,
        {QStringLiteral("--seuil"), QStringLiteral("--bourrage"), QStringLiteral("--csv"),
         QStringLiteral("--forages"), QStringLiteral("--from"), QStringLiteral("--hauteur-mire"),
         QStringLiteral("--locale")},
        1, {QStringLiteral("--json")});
    const FormatSettings f = ReglagesFormat(arguments);
    const ParametresControle p = Parametres(arguments, f);
    const auto releve = ReleveDesArguments(arguments, f);
    const std::vector<LigneControle> lignes =
        ControleReleve(*releve, p, ForagesCli(arguments, *releve, f));
    const QString csv = arguments.option(QStringLiteral("--csv"));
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
    const bool defaut = std::any_of(lignes.begin(), lignes.end(),
                                    [](const LigneControle &l) { return l.enDefaut(); });
    return defaut ? CodeDefaut : 0;
}

} // namespace talvex
