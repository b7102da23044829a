/*
 * Builds the charging inputs from command-line options. One table pairs each option with a field,
 * and both the list of option names and the reading loop walk it. Diameter and density are
 * demanded first because ParametresParDefaut needs them to fill the structure; the loop then
 * overwrites the fields whose option has text.
 */
#include "ParametresChargeCli.h"

#include "format/ErreurConversion.h"

namespace talvex
{

namespace
{

struct OptionCharge {
    const char *nom;
    double ParametresCharge::*champ;
    bool zeroAdmis;
};

// Diameter first: the defaults of the others depend on it.
const OptionCharge options[] = {
    {"--diametre", &ParametresCharge::diametre, false},
    {"--densite", &ParametresCharge::densite, false},
    {"--bourrage", &ParametresCharge::bourrage, false},
    {"--densite-roche", &ParametresCharge::densiteRoche, false},
    {"--k", &ParametresCharge::k, false},
    {"--securite", &ParametresCharge::securite, false},
    {"--seuil", &ParametresCharge::seuil, true},
};

// Empty text counts as a missing option, so the error names the option before any number is
// parsed.
double Requise(const ArgumentsCli &arguments, const QString &nom, const FormatSettings &f)
{
    const QString texte = arguments.option(nom);
    if (texte.isEmpty())
        throw ErreurConversion(QStringLiteral("il faut %1 et sa valeur").arg(nom));
    return LectureParametreCharge(nom, texte, f);
}

} // namespace

QStringList OptionsCharge()
{
    QStringList noms;
    for (const OptionCharge &o : options)
        noms << QString::fromLatin1(o.nom);
    return noms;
}

ParametresCharge ParametresChargeCli(const ArgumentsCli &arguments, const FormatSettings &f)
{
    ParametresCharge p = ParametresParDefaut(Requise(arguments, QStringLiteral("--diametre"), f),
                                             Requise(arguments, QStringLiteral("--densite"), f));
    for (const OptionCharge &o : options) {
        const QString nom = QString::fromLatin1(o.nom);
        const QString texte = arguments.option(nom);
        // An option without text leaves the default alone: without --k, p.k stays as
        // ParametresParDefaut set it.
        if (!texte.isEmpty())
            p.*o.champ = LectureParametreCharge(nom, texte, f, o.zeroAdmis);
    }
    return p;
}

} // namespace talvex
