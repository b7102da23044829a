/*
 * Maps the format names of the command line to the loader's formats and to writing functions, and
 * loads surveys through them. One table serves both directions: FormatEntree takes the reading
 * side of a row, FormatSortie the writing side. ReleveDesArguments joins the option, the format
 * and the load.
 */
#include "FormatsFichier.h"

#include "files/ContenuFichier.h"
#include "files/SauvegardeReleve.h"
#include "files/SauvegardeReleveVantrel.h"
#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"

#include <QStringList>

#include <cstdio>

namespace talvex
{

namespace
{

// One row per format; the first is the default.
const FormatFichier formats[] = {
    {"rel", FormatReleve::Releve, SauvegardeReleve},
    {"instrument", FormatReleve::Instrument, nullptr},
    {"exchange", FormatReleve::Echange, SauvegardeReleveVantrel},
};

} // namespace

// Names are compared exactly, case included, so "REL" is refused. The names passed over are
// gathered on the way, so that after a failed search `connus` holds the full list for the message.
const FormatFichier &FormatParNom(const QString &nom)
{
    if (nom.isEmpty())
        return formats[0];
    QStringList connus;
    for (const FormatFichier &format : formats) {
        if (nom == QLatin1String(format.nom))
            return format;
        connus << QLatin1String(format.nom);
    }
    throw ErreurConversion(QStringLiteral("format inconnu : %1 (formats connus : %2)")
                               .arg(CitationEntree(nom), connus.join(QStringLiteral(", "))));
}

FormatReleve FormatEntree(const QString &nom)
{
    return nom.isEmpty() ? FormatReleve::Automatique : FormatParNom(nom).lecture;
}

// "instrument" is refused here because its row has a null writer. An empty name gives the first
// row, which has one.
const FormatFichier &FormatSortie(const QString &nom)
{
    const FormatFichier &format = FormatParNom(nom);
    if (format.ecrire == nullptr)
        throw ErreurConversion(QStringLiteral("le format %1 ne s'écrit pas").arg(nom));
    return format;
}

void ChargementReleve(FormatReleve format, const QString &nomFichier, TReleve &releve,
                      const FormatSettings &f, const QString &hauteurMire)
{
    // Standard input has no path to open, so its content is read first and passed on with "-" as
    // its name.
    const ResultatChargement resultat =
        nomFichier == QStringLiteral("-")
            ? ChargeContenuReleve(ContenuEntreeStandard(), nomFichier, format, releve, f,
                                  hauteurMire)
            : ChargeReleve(nomFichier, format, releve, f, hauteurMire);
    // The warnings come with the result, so none are printed when loading throws.
    for (const QString &avertissement : resultat.avertissements)
        std::fprintf(stderr, "talvex-cli : %s\n",
                     EchappementControles(avertissement).toUtf8().constData());
}

// Needs at least one positional argument: positionnels[0] is read without a check.
std::unique_ptr<TReleve> ReleveDesArguments(const ArgumentsCli &arguments, const FormatSettings &f)
{
    auto releve = std::make_unique<TReleve>();
    ChargementReleve(FormatEntree(arguments.option(QStringLiteral("--from"))),
                     arguments.positionnels[0], *releve, f,
                     arguments.option(QStringLiteral("--hauteur-mire")));
    return releve;
}

} // namespace talvex
