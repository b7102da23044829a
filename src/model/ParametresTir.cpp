#include "model/ParametresTir.h"

#include "format/NombreTexte.h"
#include "model/BandeBanquette.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

constexpr double DiametresDeBourrage = 25;
constexpr int InclinaisonMaximaleParDefaut = 20;

using P = ParametresTir;
using D = DomaineParametre;

constexpr GroupeParametre S = GroupeParametre::Sequence;
constexpr double RangeesMaximales = 6;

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
    // The diameter is in millimetres and the result in metres: 100 mm gives 25 * 100 / 1000 = 2.5
    // m. Without a diameter the result is 0.
    return DiametresDeBourrage * p.diametre.value_or(0) / 1000;
}

// A bound as a French message writes it: "0,5", "100 000" (a no-break space every three
// digits past four).
QString TexteBorne(double valeur)
{
    QString texte = AuPlusTroisDecimales(std::abs(valeur), FormatSettings::francais());
    qsizetype entiers = texte.indexOf(QLatin1Char(','));
    if (entiers < 0)
        entiers = texte.size();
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

double ParametresTir::banquetteRangeesEffective() const
{
    return banquetteRangees.value_or(banquettePrevueEffective());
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
    static const std::vector<DescriptionParametre> descriptions = {
        {&P::banquettePrevue, "banquette_prevue", "--banquette-prevue",
         QStringLiteral("Banquette prévue"), QStringLiteral("m"), AucuneOuEntre(0.5, 20),
         QStringLiteral("la banquette visée : sa ligne et les couleurs des banquettes du profil, "
                        "les bandes de la carte, la conception du front")},
        {&P::bourrage, "bourrage", "--bourrage", QStringLiteral("Bourrage"), QStringLiteral("m"),
         Entre(0, 50),
         QStringLiteral("la hauteur laissée sans charge en tête de trou : la charge des trous, le "
                        "contrôle des banquettes et la carte")},
        {&P::seuil, "seuil_banquette", "--seuil", QStringLiteral("Banquette minimale admise"),
         QStringLiteral("m"), Entre(0, 20),
         QStringLiteral("la banquette en dessous de laquelle un trou est signalé : le contrôle des "
                        "banquettes, la carte et la conception du front")},
        {&P::diametre, "diametre", "--diametre", QStringLiteral("Diamètre"), QStringLiteral("mm"),
         Entre(20, 500),
         QStringLiteral("la charge par mètre de trou, le bourrage et le seuil par défaut, la "
                        "portée des projections")},
        {&P::densite, "densite_explosif", "--densite", QStringLiteral("Densité de l'explosif"),
         QStringLiteral("g/cm³"), Entre(0.5, 3),
         QStringLiteral("la charge par mètre de trou et la portée des projections")},
        {&P::densiteRoche, "densite_roche", "--densite-roche",
         QStringLiteral("Densité de la roche"), QStringLiteral("t/m³"), Entre(1, 5),
         QStringLiteral(
             "la masse de roche abattue : la consommation spécifique du plan de chargement")},
        {&P::k, "constante_k", "--k", QStringLiteral("Constante k"), QString(), Entre(1, 100),
         QStringLiteral("la portée des projections, et donc la distance de sécurité")},
        {&P::securite, "facteur_securite", "--securite", QStringLiteral("Facteur de sécurité"),
         QString(), Entre(1, 10),
         QStringLiteral(
             "le multiple de la plus longue projection qui donne la distance de sécurité")},
        {&P::est, "station_est", "--est", QStringLiteral("Est de la station"), QStringLiteral("m"),
         Entre(-CoordonneeSiteMaximale, CoordonneeSiteMaximale),
         QStringLiteral("la place de la station dans les coordonnées du site : les exports du plan "
                        "de foration et le rapport")},
        {&P::nord, "station_nord", "--nord", QStringLiteral("Nord de la station"),
         QStringLiteral("m"), Entre(-CoordonneeSiteMaximale, CoordonneeSiteMaximale),
         QStringLiteral("la place de la station dans les coordonnées du site : les exports du plan "
                        "de foration et le rapport")},
        {&P::altitude, "station_altitude", "--altitude", QStringLiteral("Altitude de la station"),
         QStringLiteral("m"), Entre(-10000, 10000),
         QStringLiteral("la place de la station dans les coordonnées du site : les exports du plan "
                        "de foration et le rapport")},
        {&P::gisement,
         "gisement_zero",
         "--gisement",
         QStringLiteral("Gisement de l'angle 0"),
         QStringLiteral("°"),
         {0, 360, false, true},
         QStringLiteral("l'orientation des angles de l'instrument dans les coordonnées du site : "
                        "les exports du plan de foration et le rapport")},
        {&P::reculMinimal, "recul_minimal", "--recul-min", QStringLiteral("Recul minimal"),
         QStringLiteral("m"), Entre(0, 100),
         QStringLiteral("le plus petit recul que la conception du front propose")},
        {&P::reculMaximal, "recul_maximal", "--recul-max", QStringLiteral("Recul maximal"),
         QStringLiteral("m"), PositifJusqua(100),
         QStringLiteral("le plus grand recul que la conception du front essaie")},
        {&P::inclinaisonMinimale, "inclinaison_minimale", "--inclinaison-min",
         QStringLiteral("Inclinaison minimale"), QStringLiteral("°"), EntierEntre(0, 89),
         QStringLiteral("la plus petite inclinaison que la conception du front propose")},
        {&P::inclinaisonMaximale, "inclinaison_maximale", "--inclinaison-max",
         QStringLiteral("Inclinaison maximale"), QStringLiteral("°"), EntierEntre(0, 89),
         QStringLiteral("la plus grande inclinaison que la conception du front propose")},
        {&P::critereConception,
         "critere_conception",
         "--critere-conception",
         QStringLiteral("Critère de conception"),
         QString(),
         EntierEntre(0, 1),
         QStringLiteral("ce que la conception du front vise : au moins la banquette prévue, ou "
                        "au plus près d'elle sans descendre sous la banquette minimale admise"),
         GroupeParametre::Conception,
         {"banquette", "ecart"}},
        {&P::loiK, "loi_k", "--loi-k", QStringLiteral("Constante K de la loi de site"), QString(),
         PositifJusqua(100000),
         QStringLiteral("la vibration estimée à l'ouvrage par la loi de site")},
        {&P::loiBeta, "loi_beta", "--loi-beta", QStringLiteral("Exposant β de la loi de site"),
         QString(), PositifJusqua(10),
         QStringLiteral("la vibration estimée à l'ouvrage par la loi de site")},
        {&P::distanceOuvrage, "distance_ouvrage", "--distance-ouvrage",
         QStringLiteral("Distance de l'ouvrage le plus proche"), QStringLiteral("m"),
         PositifJusqua(100000), QStringLiteral("la distance à laquelle la vibration est estimée")},
        {&P::vitesseLimite, "vitesse_limite", "--vitesse-limite",
         QStringLiteral("Vitesse particulaire limite"), QStringLiteral("mm/s"), PositifJusqua(1000),
         QStringLiteral("la vitesse au-delà de laquelle la vibration estimée est signalée")},
        {&P::rangees, "rangees", "--rangees", QStringLiteral("Rangées (front compris)"), QString(),
         EntierEntre(1, RangeesMaximales),
         QStringLiteral("les rangées de trous placées derrière le front"), S},
        {&P::banquetteRangees, "banquette_rangees", "--banquette-rangees",
         QStringLiteral("Banquette entre rangées"), QStringLiteral("m"), Entre(0.5, 20),
         QStringLiteral("la place des rangées derrière le front et le volume de leurs trous"), S},
        {&P::maille,
         "maille",
         "--maille",
         QStringLiteral("Maille"),
         QString(),
         EntierEntre(0, 1),
         QStringLiteral("la place des trous des rangées : en quinconce ou derrière ceux du front"),
         S,
         {"quinconce", "carree"}},
        {&P::chargesParTrou, "charges_par_trou", "--charges-par-trou",
         QStringLiteral("Charges par trou"), QString(), EntierEntre(1, 3),
         QStringLiteral("le partage de la colonne en charges étagées, chacune à son retard"), S},
        {&P::bourrageIntermediaire, "bourrage_intermediaire", "--bourrage-intermediaire",
         QStringLiteral("Bourrage intermédiaire"), QStringLiteral("m"), Entre(0, 20),
         QStringLiteral("la longueur non chargée entre deux charges d'un trou"), S},
        {&P::retardTrous, "retard_trous", "--retard-trous", QStringLiteral("Retard entre trous"),
         QStringLiteral("ms"), Entre(0, 1000),
         QStringLiteral("les retards des trous voisins d'une rangée, d'où la charge par retard"),
         S},
        {&P::retardRangees, "retard_rangees", "--retard-rangees",
         QStringLiteral("Retard entre rangées"), QStringLiteral("ms"), Entre(0, 1000),
         QStringLiteral("les retards d'une rangée à la suivante"), S},
        {&P::retardFond, "retard_fond", "--retard-fond", QStringLiteral("Retard de fond"),
         QStringLiteral("ms"), Entre(0, 10000),
         QStringLiteral("le retard de chaque trou, ajouté à celui de la séquence"), S},
        {&P::retardCharges, "retard_charges", "--retard-charges",
         QStringLiteral("Retard entre charges"), QStringLiteral("ms"), Entre(0, 1000),
         QStringLiteral("les retards des charges d'un trou, celle du fond la première"), S},
        {&P::amorcage,
         "amorcage",
         "--amorcage",
         QStringLiteral("Amorçage"),
         QString(),
         EntierEntre(0, 1),
         QStringLiteral("le bout du front d'où la séquence part"),
         S,
         {"debut", "fin"}},
        {&P::fenetre, "fenetre", "--fenetre", QStringLiteral("Fenêtre de la charge par retard"),
         QStringLiteral("ms"), PositifJusqua(1000),
         QStringLiteral("les charges comptées ensemble dans la charge par retard"), S},
        {&P::loiAirK, "loi_air_k", "--loi-air-k",
         QStringLiteral("Constante Ka de la loi de surpression"), QString(), PositifJusqua(100000),
         QStringLiteral("la surpression aérienne estimée à l'ouvrage"), S},
        {&P::loiAirBeta, "loi_air_beta", "--loi-air-beta",
         QStringLiteral("Exposant βa de la loi de surpression"), QString(), PositifJusqua(10),
         QStringLiteral("la surpression aérienne estimée à l'ouvrage"), S},
        {&P::surpressionLimite, "surpression_limite", "--surpression-limite",
         QStringLiteral("Surpression limite"), QStringLiteral("dB"), PositifJusqua(200),
         QStringLiteral("la distance en deçà de laquelle la surpression estimée est signalée"), S},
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
        {&P::critereConception, p.critereConception.value_or(0)},
        {&P::rangees, p.rangeesEffectives()},
        {&P::banquetteRangees, p.banquetteRangeesEffective()},
        {&P::maille, p.maille.value_or(0)},
        {&P::chargesParTrou, p.chargesParTrouEffectif()},
        {&P::bourrageIntermediaire, p.bourrageIntermediaireEffectif()},
        {&P::retardTrous, p.retardTrousEffectif()},
        {&P::retardRangees, p.retardRangeesEffectif()},
        {&P::retardFond, p.retardFondEffectif()},
        {&P::retardCharges, p.retardChargesEffectif()},
        {&P::amorcage, p.amorcage.value_or(0)},
        {&P::fenetre, p.fenetreEffective()},
    };
    for (const auto &[valeur, effective] : effectives)
        if (valeur == d.valeur)
            return effective;
    return p.*d.valeur;
}

QString TexteDomaine(const DescriptionParametre &d)
{
    if (!d.choix.empty()) {
        QStringList textes;
        for (const char *choix : d.choix)
            textes << QStringLiteral("« %1 »").arg(QLatin1String(choix));
        return QStringLiteral("l'un de %1").arg(textes.join(QStringLiteral(", ")));
    }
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

QString TexteValeur(const DescriptionParametre &d, double valeur)
{
    return AvecUnite(valeur, d.unite);
}

QString RefusTexteTir(const QString &texte)
{
    if (texte.size() > LongueurTexteTir)
        return QStringLiteral("%1 caractères au plus").arg(LongueurTexteTir);
    if (std::any_of(texte.begin(), texte.end(),
                    [](QChar c) { return c.category() == QChar::Other_Control; }))
        return QStringLiteral("pas de caractère de contrôle (tabulation, retour à la ligne…)");
    return {};
}

QString InfoBulleParametre(const DescriptionParametre &d)
{
    return QStringLiteral("%1 : %2.\nChange %3.")
        .arg(d.libelleAvecUnite(), TexteDomaine(d), d.effet);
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
