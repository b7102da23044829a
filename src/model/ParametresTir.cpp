/*
 * Supplies the blast parameters' default values and the table that describes each parameter to the
 * rest of the program. The effective getters return the entered value when there is one and
 * otherwise derive a default, often from the diameter or the planned burden. The table ties each
 * optional member to its key, option, label, unit and domain; ValeurEffective and RefusParametre
 * work from such a row, so callers can treat all parameters alike.
 */
#include "model/ParametresTir.h"

#include "model/BandeBanquette.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

constexpr double DiametresDeBourrage = 25;
constexpr double BanquettesDeReculMaximal = 3;
constexpr int InclinaisonMaximaleParDefaut = 20;

using P = ParametresTir;
using D = DomaineParametre;

// The stemming, and the threshold without a planned burden, a blast starts from, m.
double VingtCinqDiametres(const ParametresTir &p)
{
    // The diameter is in millimetres and the result in metres: 100 mm gives 25 * 100 / 1000 = 2.5
    // m. Without a diameter the result is 0.
    return DiametresDeBourrage * p.diametre.value_or(0) / 1000;
}

} // namespace

double ParametresTir::bourrageEffectif() const
{
    return bourrage.value_or(VingtCinqDiametres(*this));
}

double ParametresTir::seuilEffectif() const
{
    // An entered threshold wins even when it is 0, since the test is on presence and not on value.
    if (seuil)
        return *seuil;
    // A planned burden takes precedence over the diameter: 4 m gives a threshold of 3.5 m whatever
    // the hole size.
    if (banquettePrevueEffective() > 0)
        return SeuilParDefaut(banquettePrevueEffective());
    return VingtCinqDiametres(*this);
}

double ParametresTir::reculMaximalEffectif() const
{
    // Follows the planned burden when not entered: 4 m gives 12 m, and a burden of 0 gives a limit
    // of 0.
    return reculMaximal.value_or(BanquettesDeReculMaximal * banquettePrevueEffective());
}

int ParametresTir::inclinaisonMinimaleEffective() const
{
    // The cast drops any fraction; values accepted by the Inclinaison domain are whole degrees, so
    // they come through unchanged.
    return static_cast<int>(inclinaisonMinimale.value_or(0));
}

int ParametresTir::inclinaisonMaximaleEffective() const
{
    return static_cast<int>(inclinaisonMaximale.value_or(InclinaisonMaximaleParDefaut));
}

QString DescriptionParametre::libelleAvecUnite() const
{
    // The two-argument form of arg fills both places in one pass, so a percent sign inside the
    // label is not taken for a placeholder.
    return unite.isEmpty() ? libelle : QStringLiteral("%1 (%2)").arg(libelle, unite);
}

const std::vector<DescriptionParametre> &DescriptionsParametres()
{
    // Built once, on the first call, and kept until the program ends, so references to its rows
    // stay valid. A new parameter needs a row here to be found by DescriptionDe, and an entry in
    // ValeurEffective if it has a default.
    static const std::vector<DescriptionParametre> descriptions = {
        {&P::banquettePrevue, "banquette_prevue", "--banquette-prevue",
         QStringLiteral("Banquette prévue"), QStringLiteral("m"), D::PositifOuNul},
        {&P::bourrage, "bourrage", "--bourrage", QStringLiteral("Bourrage"), QStringLiteral("m"),
         D::PositifOuNul},
        {&P::seuil, "seuil_banquette", "--seuil", QStringLiteral("Banquette minimale admise"),
         QStringLiteral("m"), D::PositifOuNul},
        {&P::diametre, "diametre", "--diametre", QStringLiteral("Diamètre"), QStringLiteral("mm"),
         D::StrictementPositif},
        {&P::densite, "densite_explosif", "--densite", QStringLiteral("Densité de l'explosif"),
         QStringLiteral("g/cm³"), D::StrictementPositif},
        {&P::densiteRoche, "densite_roche", "--densite-roche",
         QStringLiteral("Densité de la roche"), QStringLiteral("t/m³"), D::StrictementPositif},
        {&P::k, "constante_k", "--k", QStringLiteral("Constante k"), QString(),
         D::StrictementPositif},
        {&P::securite, "facteur_securite", "--securite", QStringLiteral("Facteur de sécurité"),
         QString(), D::StrictementPositif},
        {&P::est, "station_est", "--est", QStringLiteral("Est de la station"), QStringLiteral("m"),
         D::Quelconque},
        {&P::nord, "station_nord", "--nord", QStringLiteral("Nord de la station"),
         QStringLiteral("m"), D::Quelconque},
        {&P::altitude, "station_altitude", "--altitude", QStringLiteral("Altitude de la station"),
         QStringLiteral("m"), D::Quelconque},
        {&P::gisement, "gisement_zero", "--gisement", QStringLiteral("Gisement de l'angle 0"),
         QStringLiteral("°"), D::Gisement},
        {&P::reculMinimal, "recul_minimal", "--recul-min", QStringLiteral("Recul minimal"),
         QStringLiteral("m"), D::PositifOuNul},
        {&P::reculMaximal, "recul_maximal", "--recul-max", QStringLiteral("Recul maximal"),
         QStringLiteral("m"), D::StrictementPositif},
        {&P::inclinaisonMinimale, "inclinaison_minimale", "--inclinaison-min",
         QStringLiteral("Inclinaison minimale"), QStringLiteral("°"), D::Inclinaison},
        {&P::inclinaisonMaximale, "inclinaison_maximale", "--inclinaison-max",
         QStringLiteral("Inclinaison maximale"), QStringLiteral("°"), D::Inclinaison},
        {&P::loiK, "loi_k", "--loi-k", QStringLiteral("Constante K de la loi de site"), QString(),
         D::StrictementPositif},
        {&P::loiBeta, "loi_beta", "--loi-beta", QStringLiteral("Exposant β de la loi de site"),
         QString(), D::StrictementPositif},
        {&P::distanceOuvrage, "distance_ouvrage", "--distance-ouvrage",
         QStringLiteral("Distance de l'ouvrage le plus proche"), QStringLiteral("m"),
         D::StrictementPositif},
        {&P::trousParRetard, "trous_par_retard", "--trous-par-retard",
         QStringLiteral("Trous par retard"), QString(), D::EntierPositif},
        {&P::vitesseLimite, "vitesse_limite", "--vitesse-limite",
         QStringLiteral("Vitesse particulaire limite"), QStringLiteral("mm/s"),
         D::StrictementPositif},
    };
    return descriptions;
}

const DescriptionParametre &DescriptionDe(std::optional<double> ParametresTir::*valeur)
{
    const auto &toutes = DescriptionsParametres();
    // Rows are matched by member pointer, not by name. The result is dereferenced directly, so
    // `valeur` must be one of the members listed in the table.
    return *std::find_if(toutes.begin(), toutes.end(),
                         [valeur](const DescriptionParametre &d) { return d.valeur == valeur; });
}

std::optional<double> ValeurEffective(const ParametresTir &p, const DescriptionParametre &d)
{
    // Pairs each member that has an effective getter with that getter's result; whole-number
    // results widen to double. All are computed on every call, before the search.
    const std::pair<std::optional<double> P::*, double> effectives[] = {
        {&P::banquettePrevue, p.banquettePrevueEffective()},
        {&P::bourrage, p.bourrageEffectif()},
        {&P::seuil, p.seuilEffectif()},
        {&P::densiteRoche, p.densiteRocheEffective()},
        {&P::k, p.kEffectif()},
        {&P::securite, p.securiteEffective()},
        {&P::reculMinimal, p.reculMinimalEffectif()},
        {&P::reculMaximal, p.reculMaximalEffectif()},
        {&P::inclinaisonMinimale, p.inclinaisonMinimaleEffective()},
        {&P::inclinaisonMaximale, p.inclinaisonMaximaleEffective()},
        {&P::trousParRetard, p.trousParRetardEffectif()},
    };
    for (const auto &[valeur, effective] : effectives)
        if (valeur == d.valeur)
            return effective;
    // The other parameters have no default here, so the stored value is returned as it is,
    // possibly none, as for an unset diameter.
    return p.*d.valeur;
}

// An empty string means the value is accepted. The refusals have no subject, so the caller has to
// put the parameter's name in front.
QString RefusParametre(const DescriptionParametre &d, double valeur)
{
    // Checked before the domains, so Quelconque still refuses NaN and infinities, and an infinite
    // value cannot pass as strictly positive.
    if (!std::isfinite(valeur))
        return QStringLiteral("doit être un nombre fini");
    switch (d.domaine) {
    case D::StrictementPositif:
        return valeur > 0 ? QString() : QStringLiteral("doit être strictement positif");
    case D::PositifOuNul:
        return valeur >= 0 ? QString() : QStringLiteral("doit être positif ou nul");
    case D::Quelconque:
        return {};
    case D::Inclinaison:
        // Equality with the floor tests for a whole number: 12 passes and 12.5 is refused. Both 0
        // and 89 are allowed.
        return valeur >= 0 && valeur <= 89 && valeur == std::floor(valeur)
                   ? QString()
                   : QStringLiteral("doit être un nombre entier de degrés de 0 à 89");
    case D::Gisement:
        // The upper end is excluded, so 359.9 passes and 360 does not; a full turn is entered as
        // 0.
        return valeur >= 0 && valeur < 360 ? QString()
                                           : QStringLiteral("doit être compris entre 0 et 360°");
    case D::EntierPositif:
        // Here 0 and 1.5 are both refused: the first is below 1, the second is not whole.
        return valeur >= 1 && valeur == std::floor(valeur)
                   ? QString()
                   : QStringLiteral("doit être un nombre entier d'au moins 1");
    }
    // Every listed domain returns above, so this line only serves a value outside the enumeration,
    // which gets no refusal.
    return {};
}

} // namespace talvex
