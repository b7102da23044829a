/*
 * Holds the table of a hole's charge figures: titles, unit, JSON key, decimals and the function
 * that reads the value. Code that goes through this table gets the same figures in the same order,
 * with ColonnesPlan keeping only those flagged for the window and the page. TexteFigure joins a
 * column to a hole by calling the column's reader and formatting the result.
 */
#include "tir/ColonnesCharge.h"

#include "format/NombreTexte.h"

namespace talvex
{

namespace
{

// Member pointers of either kind read as an optional figure.
template <double ChargeCalculee::*membre> std::optional<double> Toujours(const ChargeCalculee &c)
{
    return c.*membre;
}

// The member is a template argument, so each instance is a plain function whose address fits the
// `valeur` pointer. The two templates differ for missing figures: through Toujours a charge of 0
// is still a figure and is written as zero, while an empty optional read through Parfois gives an
// empty text.
template <std::optional<double> ChargeCalculee::*membre>
std::optional<double> Parfois(const ChargeCalculee &c)
{
    return c.*membre;
}

using C = ChargeCalculee;

std::vector<ColonneCharge> Colonnes()
{
    // The titles contain accents and superscripts, which must be decoded as UTF-8 to come out
    // right.
    const auto s = [](const char *texte) { return QString::fromUtf8(texte); };
    // The order of the rows is the order of the columns wherever the table is used. A row added
    // here also enters the CSV file; its last value decides whether the plan shows it.
    return {
        {s("Longueur forée (m)"), s("L. forée"), s("m"), "longueur_foree", 2,
         Toujours<&C::longueurForee>, true},
        {s("Bourrage (m)"), s("Bourrage"), s("m"), "bourrage", 2, Toujours<&C::bourrage>, true},
        {s("Longueur chargée (m)"), s("L. charg."), s("m"), "longueur_chargee", 2,
         Toujours<&C::longueurChargee>, true},
        {s("Charge par mètre (kg/m)"), s("Charge/m"), s("kg/m"), "charge_metre", 2,
         Toujours<&C::chargeMetre>, false},
        {s("Charge (kg)"), s("Charge"), s("kg"), "charge", 1, Toujours<&C::charge>, true},
        {s("Volume (m³)"), s("Volume"), s("m³"), "volume", 1, Parfois<&C::volume>, false},
        {s("Consommation (kg/m³)"), s("Conso."), s("kg/m³"), "consommation", 3,
         Parfois<&C::consommation>, true},
        {s("Consommation (kg/t)"), s("Conso."), s("kg/t"), "consommation_t", 3,
         Parfois<&C::consommationT>, false},
        {s("Banquette min. (m)"), s("B min."), s("m"), "banquette_min", 2,
         Parfois<&C::banquetteMin>, true},
        {s("SDoB (m/kg^1/3)"), s("SDoB"), QString(), "sdob", 3, Parfois<&C::sdob>, true},
        {s("Portée SDoB (m)"), s("Portée"), s("SDoB m"), "portee_sdob", 1, Parfois<&C::porteeSdob>,
         true},
        {s("Projection front (m)"), s("Front"), s("m"), "portee_front", 1, Parfois<&C::porteeFront>,
         true},
        {s("Cratère (m)"), s("Cratère"), s("m"), "portee_cratere", 1, Parfois<&C::porteeCratere>,
         true},
        {s("Rifling (m)"), s("Rifling"), s("m"), "portee_rifling", 1, Parfois<&C::porteeRifling>,
         true},
        {s("Distance de sécurité (m)"), s("Sécurité"), s("m"), "distance_securite", 1,
         Parfois<&C::distanceSecurite>, true},
    };
}

} // namespace

const std::vector<ColonneCharge> &ColonnesCharge()
{
    // Built once, at the first call, and kept until the program ends, so callers may hold the
    // reference.
    static const std::vector<ColonneCharge> colonnes = Colonnes();
    return colonnes;
}

std::vector<ColonneCharge> ColonnesPlan()
{
    std::vector<ColonneCharge> plan;
    for (const ColonneCharge &c : ColonnesCharge())
        if (c.plan)
            plan.push_back(c);
    return plan;
}

QString LibelleAlerte(AlerteCharge alerte)
{
    // There is no default, so that a compiler can point out an alert added without its text. The
    // last case leaves the switch for the final return, which gives every path a result.
    switch (alerte) {
    case AlerteCharge::ChargeNulle:
        return QStringLiteral("Charge nulle");
    case AlerteCharge::BourrageCourt:
        return QStringLiteral("Bourrage court");
    case AlerteCharge::HorsMassif:
        return QStringLiteral("Trou hors du massif");
    case AlerteCharge::BanquetteFaible:
        break;
    }
    return QStringLiteral("Banquette faible");
}

QStringList LibellesAlertes(const ChargeCalculee &c)
{
    QStringList libelles;
    for (const AlerteCharge a : c.alertes)
        libelles << LibelleAlerte(a);
    return libelles;
}

QString TexteFigure(const ColonneCharge &colonne, const ChargeCalculee &c, const FormatSettings &f)
{
    const std::optional<double> v = colonne.valeur(c);
    // Precision wide enough never to switch to the scientific form for a blast's figures.
    return v ? FloatToStrF(*v, 15, colonne.decimales, f) : QString();
}

} // namespace talvex
