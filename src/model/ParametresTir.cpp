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

// Grid coordinates of the station: 10 000 km either way holds every national grid.
constexpr double CoordonneeSiteMaximale = 1e7;

constexpr D Entre(double minimum, double maximum)
{
    return {minimum, maximum};
}

constexpr D PositifJusqua(double maximum)
{
    return {0, maximum, true};
}

constexpr D EntierEntre(double minimum, double maximum)
{
    return {minimum, maximum, false, false, true};
}

constexpr D AucuneOuEntre(double minimum, double maximum)
{
    return {minimum, maximum, false, false, false, true};
}

// The stemming, and the threshold without a planned burden, a blast starts from, m.
double VingtCinqDiametres(const ParametresTir &p)
{
    return DiametresDeBourrage * p.diametre.value_or(0) / 1000;
}

// A bound as a French message writes it: "0,5", "100 000" (a no-break space every three
// digits past four).
QString TexteBorne(double valeur)
{
    QString texte = QString::number(std::abs(valeur), 'f', 3);
    while (texte.endsWith(QLatin1Char('0')))
        texte.chop(1);
    if (texte.endsWith(QLatin1Char('.')))
        texte.chop(1);
    qsizetype entiers = texte.indexOf(QLatin1Char('.'));
    if (entiers < 0)
        entiers = texte.size();
    texte.replace(QLatin1Char('.'), QLatin1Char(','));
    if (entiers > 4)
        for (qsizetype i = entiers - 3; i > 0; i -= 3)
            texte.insert(i, QChar(0x00A0));
    return valeur < 0 ? QLatin1Char('-') + texte : texte;
}

// "500 mm", "89°", "3".
QString AvecUnite(double valeur, const QString &unite)
{
    if (unite.isEmpty())
        return TexteBorne(valeur);
    return TexteBorne(valeur) + (unite == QStringLiteral("°") ? QString() : QStringLiteral(" ")) +
           unite;
}

} // namespace

double ParametresTir::bourrageEffectif() const
{
    return bourrage.value_or(VingtCinqDiametres(*this));
}

double ParametresTir::seuilEffectif() const
{
    if (seuil)
        return *seuil;
    if (banquettePrevueEffective() > 0)
        return SeuilParDefaut(banquettePrevueEffective());
    return VingtCinqDiametres(*this);
}

double ParametresTir::reculMaximalEffectif() const
{
    return reculMaximal.value_or(BanquettesDeReculMaximal * banquettePrevueEffective());
}

int ParametresTir::inclinaisonMinimaleEffective() const
{
    return static_cast<int>(inclinaisonMinimale.value_or(0));
}

int ParametresTir::inclinaisonMaximaleEffective() const
{
    return static_cast<int>(inclinaisonMaximale.value_or(InclinaisonMaximaleParDefaut));
}

QString DescriptionParametre::libelleAvecUnite() const
{
    return unite.isEmpty() ? libelle : QStringLiteral("%1 (%2)").arg(libelle, unite);
}

const std::vector<DescriptionParametre> &DescriptionsParametres()
{
    static const std::vector<DescriptionParametre> descriptions = {
        {&P::banquettePrevue, "banquette_prevue", "--banquette-prevue",
         QStringLiteral("Banquette prévue"), QStringLiteral("m"), AucuneOuEntre(0.5, 20)},
        {&P::bourrage, "bourrage", "--bourrage", QStringLiteral("Bourrage"), QStringLiteral("m"),
         Entre(0, 50)},
        {&P::seuil, "seuil_banquette", "--seuil", QStringLiteral("Banquette minimale admise"),
         QStringLiteral("m"), Entre(0, 20)},
        {&P::diametre, "diametre", "--diametre", QStringLiteral("Diamètre"), QStringLiteral("mm"),
         Entre(20, 500)},
        {&P::densite, "densite_explosif", "--densite", QStringLiteral("Densité de l'explosif"),
         QStringLiteral("g/cm³"), Entre(0.5, 3)},
        {&P::densiteRoche, "densite_roche", "--densite-roche",
         QStringLiteral("Densité de la roche"), QStringLiteral("t/m³"), Entre(1, 5)},
        {&P::k, "constante_k", "--k", QStringLiteral("Constante k"), QString(), Entre(1, 100)},
        {&P::securite, "facteur_securite", "--securite", QStringLiteral("Facteur de sécurité"),
         QString(), Entre(1, 10)},
        {&P::est, "station_est", "--est", QStringLiteral("Est de la station"), QStringLiteral("m"),
         Entre(-CoordonneeSiteMaximale, CoordonneeSiteMaximale)},
        {&P::nord, "station_nord", "--nord", QStringLiteral("Nord de la station"),
         QStringLiteral("m"), Entre(-CoordonneeSiteMaximale, CoordonneeSiteMaximale)},
        {&P::altitude, "station_altitude", "--altitude", QStringLiteral("Altitude de la station"),
         QStringLiteral("m"), Entre(-10000, 10000)},
        {&P::gisement,
         "gisement_zero",
         "--gisement",
         QStringLiteral("Gisement de l'angle 0"),
         QStringLiteral("°"),
         {0, 360, false, true}},
        {&P::reculMinimal, "recul_minimal", "--recul-min", QStringLiteral("Recul minimal"),
         QStringLiteral("m"), Entre(0, 100)},
        {&P::reculMaximal, "recul_maximal", "--recul-max", QStringLiteral("Recul maximal"),
         QStringLiteral("m"), PositifJusqua(100)},
        {&P::inclinaisonMinimale, "inclinaison_minimale", "--inclinaison-min",
         QStringLiteral("Inclinaison minimale"), QStringLiteral("°"), EntierEntre(0, 89)},
        {&P::inclinaisonMaximale, "inclinaison_maximale", "--inclinaison-max",
         QStringLiteral("Inclinaison maximale"), QStringLiteral("°"), EntierEntre(0, 89)},
        {&P::loiK, "loi_k", "--loi-k", QStringLiteral("Constante K de la loi de site"), QString(),
         PositifJusqua(100000)},
        {&P::loiBeta, "loi_beta", "--loi-beta", QStringLiteral("Exposant β de la loi de site"),
         QString(), PositifJusqua(10)},
        {&P::distanceOuvrage, "distance_ouvrage", "--distance-ouvrage",
         QStringLiteral("Distance de l'ouvrage le plus proche"), QStringLiteral("m"),
         PositifJusqua(100000)},
        {&P::trousParRetard, "trous_par_retard", "--trous-par-retard",
         QStringLiteral("Trous par retard"), QString(), EntierEntre(1, 1000)},
        {&P::vitesseLimite, "vitesse_limite", "--vitesse-limite",
         QStringLiteral("Vitesse particulaire limite"), QStringLiteral("mm/s"),
         PositifJusqua(1000)},
    };
    return descriptions;
}

const DescriptionParametre &DescriptionDe(std::optional<double> ParametresTir::*valeur)
{
    const auto &toutes = DescriptionsParametres();
    return *std::find_if(toutes.begin(), toutes.end(),
                         [valeur](const DescriptionParametre &d) { return d.valeur == valeur; });
}

std::optional<double> ValeurEffective(const ParametresTir &p, const DescriptionParametre &d)
{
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
    return p.*d.valeur;
}

QString TexteDomaine(const DescriptionParametre &d)
{
    const D &m = d.domaine;
    if (m.entier)
        return QStringLiteral("un nombre entier de %1 à %2")
            .arg(TexteBorne(m.minimum), AvecUnite(m.maximum, d.unite));
    const QString exclu = QStringLiteral(" (exclu)");
    const QString plage =
        QStringLiteral("compris entre %1%2 et %3%4")
            .arg(TexteBorne(m.minimum), m.minimumExclu ? exclu : QString(),
                 AvecUnite(m.maximum, d.unite), m.maximumExclu ? exclu : QString());
    return m.zeroAdmis ? QStringLiteral("0 (aucune) ou ") + plage : plage;
}

QString RefusParametre(const DescriptionParametre &d, double valeur)
{
    const D &m = d.domaine;
    const bool dedans = (m.minimumExclu ? valeur > m.minimum : valeur >= m.minimum) &&
                        (m.maximumExclu ? valeur < m.maximum : valeur <= m.maximum) &&
                        (!m.entier || valeur == std::floor(valeur));
    if (dedans || (m.zeroAdmis && valeur == 0))
        return {};
    return QStringLiteral("doit être %1").arg(TexteDomaine(d));
}

} // namespace talvex
