/*
 * Gathers the blast parameters from the associated file and the command line, keeping both sources
 * beside the merged values so that origine can tell where each came from.
 */
#include "ParametresTirCli.h"

#include "files/FichierParametres.h"
#include "format/ErreurConversion.h"
#include "model/SaisieParametre.h"

namespace talvex
{

namespace
{

const QString SansParametres = QStringLiteral("--sans-parametres");

} // namespace

// Options are tested first, in line with the override. With a diameter of 89 in the file and 102
// as option, `parametres` holds 102 and the origin is Option.
OrigineParametre ParametresCommande::origine(std::optional<double> ParametresTir::*valeur) const
{
    if (desOptions.*valeur)
        return OrigineParametre::Option;
    return duFichier.*valeur ? OrigineParametre::Fichier : OrigineParametre::NonDefini;
}

ParametresCommande ParametresTirCli(const ArgumentsCli &arguments, const FormatSettings &f)
{
    ParametresCommande c;
    c.fichier = FichierAssocie(arguments, SansParametres, NomParametresAssocie);
    if (!c.fichier.isEmpty())
        c.duFichier = ChargementParametres(c.fichier);
    c.parametres = c.duFichier;
    for (const DescriptionParametre &d : DescriptionsParametres()) {
        const QString option = QString::fromLatin1(d.option);
        // Presence is tested, not content: an option given with an empty value still goes to
        // LectureParametre instead of falling back to the file.
        if (!arguments.options.contains(option))
            continue;
        c.desOptions.*d.valeur = LectureParametre(d, arguments.option(option), f, option);
        c.parametres.*d.valeur = c.desOptions.*d.valeur;
    }
    return c;
}

ParametresCharge ParametresChargeCli(const ParametresTir &p)
{
    // Only presence is checked here, diameter first, so when both are absent the message names the
    // diameter's option.
    for (auto requis : {&ParametresTir::diametre, &ParametresTir::densite})
        if (!(p.*requis))
            throw ErreurConversion(
                QStringLiteral("il faut %1 et sa valeur").arg(DescriptionDe(requis).option));
    return ParametresChargeDe(p);
}

QStringList OptionsParametres()
{
    QStringList options;
    for (const DescriptionParametre &d : DescriptionsParametres())
        options << QString::fromLatin1(d.option);
    return options;
}

QStringList DrapeauxParametres()
{
    return {SansParametres};
}

} // namespace talvex
