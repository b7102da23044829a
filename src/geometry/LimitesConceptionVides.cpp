/*
 * Explains in one French sentence why the design limits leave no inclination or setback to try, or
 * returns an empty text when they leave some. Inclinations are checked before setbacks, so only
 * the first obstacle met is told. The caller's `nom` supplies the wording of each limit.
 */
#include "geometry/LimitesConceptionVides.h"

#include "geometry/ConceptionFront.h"

namespace talvex
{

namespace
{

using P = ParametresTir;

const QString Debut = QStringLiteral("Limites de conception vides : ");

// "--recul-min (1,5 m)", "Recul minimal (1,5 m par défaut)".
QString Limite(const ParametresTir &p, std::optional<double> P::*valeur, const NomParametre &nom)
{
    const DescriptionParametre &d = DescriptionDe(valeur);
    const QString texte = TexteValeur(d, ValeurEffective(p, d).value_or(0));
    // The value shown is the effective one either way; only a limit the user left unset gets the
    // suffix.
    return QStringLiteral("%1 (%2%3)")
        .arg(nom(d), texte, p.*valeur ? QString() : QStringLiteral(" par défaut"));
}

QString ReculsVides(const ParametresTir &p, const NomParametre &nom)
{
    const QString minimum = Limite(p, &P::reculMinimal, nom);
    // Bounds in the right order can still hold no tenth of a metre, as 1.52 and 1.58 do.
    if (p.reculMaximalEffectif() >= p.reculMinimalEffectif())
        return Debut + QStringLiteral("aucun recul au dixième de mètre entre %1 et %2")
                           .arg(minimum, Limite(p, &P::reculMaximal, nom));
    if (p.reculMaximal)
        return Debut + QStringLiteral("%1 est inférieur à %2 ; aucun recul à essayer")
                           .arg(Limite(p, &P::reculMaximal, nom), minimum);
    // With no maximum given, the limit at fault comes from the planned burden, so the sentence
    // spells out the product behind it.
    const DescriptionParametre &maximum = DescriptionDe(&P::reculMaximal);
    return Debut +
           QStringLiteral("sans %1, le recul maximal est %2 fois %3, soit %4, moins que %5 ; "
                          "aucun recul à essayer")
               .arg(nom(maximum), QString::number(BanquettesDeReculMaximal),
                    Limite(p, &P::banquettePrevue, nom),
                    TexteValeur(maximum, p.reculMaximalEffectif()), minimum);
}

} // namespace

QString LimitesConceptionVides(const ParametresTir &p, const NomParametre &nom)
{
    const LimitesConception l = LimitesConceptionDe(p);
    // Written as a negation so that a NaN burden leaves here too, like zero or less.
    if (!(l.banquette > 0))
        return {};
    if (l.inclinaisonMinimale > l.inclinaisonMaximale)
        return Debut + QStringLiteral("%1 dépasse %2 ; aucune inclinaison à essayer")
                           .arg(Limite(p, &P::inclinaisonMinimale, nom),
                                Limite(p, &P::inclinaisonMaximale, nom));
    if (!ReculsAEssayer(l))
        return ReculsVides(p, nom);
    return {};
}

} // namespace talvex
