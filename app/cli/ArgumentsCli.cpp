/*
 * Splits the words typed after a subcommand into positionals, options and flags, then answers
 * questions that several subcommands share. LectureArguments comes first and checks the words
 * against the lists its caller permits; ReglagesFormat and FichierAssocie work on its result. Bad
 * input raises ErreurConversion instead of giving a partial result.
 */
#include "ArgumentsCli.h"

#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"

#include <QFileInfo>
#include <QLocale>

namespace talvex
{

ArgumentsCli LectureArguments(const QStringList &mots, const QStringList &optionsPermises,
                              int nombrePositionnels, const QStringList &drapeauxPermis)
{
    ArgumentsCli arguments;
    for (qsizetype i = 0; i < mots.size(); ++i) {
        const QString &mot = mots[i];
        // Only a leading "--" makes an option, so "-" or "-5" counts as a positional argument.
        if (!mot.startsWith(QStringLiteral("--"))) {
            arguments.positionnels << mot;
            continue;
        }
        if (drapeauxPermis.contains(mot)) {
            arguments.drapeaux << mot;
            continue;
        }
        if (!optionsPermises.contains(mot))
            throw ErreurConversion(QStringLiteral("option inconnue : %1").arg(mot));
        if (i + 1 >= mots.size())
            throw ErreurConversion(QStringLiteral("valeur manquante après %1").arg(mot));
        // The next word is the value whatever it looks like: in "--front --json", "--json" becomes
        // the front's value. The ++i keeps it from being read again, and an option given twice
        // keeps its last value.
        arguments.options.insert(mot, mots[++i]);
    }
    if (arguments.positionnels.size() != nombrePositionnels)
        throw ErreurConversion(QStringLiteral("%1 argument(s) attendu(s), %2 donné(s)")
                                   .arg(nombrePositionnels)
                                   .arg(arguments.positionnels.size()));
    return arguments;
}

FormatSettings ReglagesFormat(const ArgumentsCli &arguments)
{
    const QString nom = arguments.option(QStringLiteral("--locale"));
    if (nom.isEmpty())
        return FormatSettings::systeme();
    const QLocale locale(nom);
    // QLocale falls back to C for a name it does not know: refuse it rather than guess.
    if (locale == QLocale::c() && nom != QStringLiteral("C") && nom != QStringLiteral("POSIX"))
        throw ErreurConversion(QStringLiteral("paramètres régionaux inconnus : %1").arg(nom));
    return FormatSettings::depuisLocale(locale);
}

QString FichierAssocie(const ArgumentsCli &arguments, const QString &sans,
                       QString (*nomAssocie)(const QString &))
{
    const QString releve = arguments.positionnels.value(0);
    if (arguments.drapeau(sans) || releve.isEmpty() || releve == QStringLiteral("-"))
        return {};
    const QString nom = nomAssocie(releve);
    // The derived name counts only if a file exists there; otherwise the caller gets an empty
    // string.
    return QFileInfo(nom).isFile() ? nom : QString();
}

} // namespace talvex
