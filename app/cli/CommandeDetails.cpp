/*
 * Prints one profile's displayed values, as "key: text" lines followed by its detail lines. The
 * survey is loaded in its own format, the profile is picked by option, and the texts come ready
 * formatted for the locale.
 */
#include "CommandeDetails.h"

#include "ArgumentsCli.h"
#include "FormatsFichier.h"
#include "ProfilDemande.h"
#include "views/DetailsProfil.h"

#include <cstdio>
#include <memory>

namespace talvex
{

int CommandeDetails(const QStringList &mots)
{
    const ArgumentsCli arguments =
        LectureArguments(mots, {QStringLiteral("--profil"), QStringLiteral("--locale")}, 1);
    const FormatSettings f = ReglagesFormat(arguments);
    auto releve = std::make_unique<TReleve>();
    ChargementReleve(FormatReleve::Releve, arguments.positionnels[0], *releve, f);
    // A reference into the survey, which must therefore stay alive until the texts are drawn from
    // it.
    TProfil &profil = ProfilDemande(*releve, arguments);
    const DonneesProfil donnees = DonneesAffichees(profil, f);
    QString sortie;
    for (const auto &[champ, texte] : donnees.champs())
        sortie += CleChamp(champ) + QStringLiteral(": ") + texte + QLatin1Char('\n');
    for (const QString &ligne : donnees.LignesDetails)
        sortie += ligne + QLatin1Char('\n');
    std::fputs(sortie.toUtf8().constData(), stdout);
    return 0;
}

} // namespace talvex
