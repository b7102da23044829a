#pragma once

#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>

namespace talvex
{

// The largest setback the design tries when none is given, in planned burdens.
inline constexpr double BanquettesDeReculMaximal = 3;

// The blast's parameters, one set kept with the survey (in NAME.tir beside NAME.rel) and read
// by every window, page and companion command. A parameter left unset takes its default, or
// has none: the effective values below say which.
struct ParametresTir {
    // Burdens, stemming and charging.
    std::optional<double> banquettePrevue; // m; unset or 0: no planned burden
    std::optional<double> bourrage;        // m; unset: 25 hole diameters
    std::optional<double> seuil;           // m; unset: see seuilEffectif
    std::optional<double> diametre;        // mm
    std::optional<double> densite;         // explosive, g/cm3
    std::optional<double> densiteRoche;    // t/m3
    std::optional<double> k;               // flyrock constant of the rock
    std::optional<double> securite;        // factor on the longest throw
    // The station's georeference: grid coordinates of the instrument and bearing of the
    // horizontal angle 0, degrees clockwise from grid north.
    std::optional<double> est;
    std::optional<double> nord;
    std::optional<double> altitude;
    std::optional<double> gisement;
    // Limits of the front design.
    std::optional<double> reculMinimal;        // m; unset: 1.5
    std::optional<double> reculMaximal;        // m; unset: 3 planned burdens
    std::optional<double> inclinaisonMinimale; // degrees; unset: 0
    std::optional<double> inclinaisonMaximale; // degrees; unset: 20
    std::optional<double> critereConception;   // a ChoixCritereConception; unset: the burden
    // Ground vibration by the site law PPV = K (D / sqrt(Q))^-beta.
    std::optional<double> loiK;
    std::optional<double> loiBeta;
    std::optional<double> distanceOuvrage; // m
    std::optional<double> vitesseLimite;   // mm/s
    // The rows behind the front: how many rows in all, the burden between them (unset: the
    // planned burden) and the pattern (a ChoixMaille).
    std::optional<double> rangees;          // unset: 1, the front row alone
    std::optional<double> banquetteRangees; // m
    std::optional<double> maille;           // unset: staggered
    // Decked charges: the column below the stemming split into equal decks.
    std::optional<double> chargesParTrou;        // unset: 1
    std::optional<double> bourrageIntermediaire; // m between decks; unset: 0
    // The firing sequence, ms; `amorcage` is a ChoixAmorcage.
    std::optional<double> retardTrous;   // unset: 25
    std::optional<double> retardRangees; // unset: 42
    std::optional<double> retardFond;    // in-hole delay; unset: 0
    std::optional<double> retardCharges; // between decks, bottom first; unset: 0
    std::optional<double> amorcage;      // unset: the front's first hole
    std::optional<double> fenetre;       // window of the charge per delay; unset: 8
    // Air overpressure by the site law P = Ka (D / Q^1/3)^-betaa, and its limit in dB.
    std::optional<double> loiAirK;
    std::optional<double> loiAirBeta;
    std::optional<double> surpressionLimite;
    // What a filed blast plan names: when the blast is fired (not the survey's date), by whom,
    // with what. Empty, or invalid, when not given.
    QDateTime dateTir;
    QString boutefeu;
    QString produit;

    bool operator==(const ParametresTir &) const = default;

    double banquettePrevueEffective() const { return banquettePrevue.value_or(0); }
    // 25 hole diameters when unset; 0 when the diameter is unknown too.
    double bourrageEffectif() const;
    // When unset: the lower bound of the planned burden's green band (never below 0); without
    // a planned burden, 25 hole diameters; 0 when the diameter is unknown too.
    double seuilEffectif() const;
    double densiteRocheEffective() const { return densiteRoche.value_or(2.6); }
    double kEffectif() const { return k.value_or(27); }
    double securiteEffective() const { return securite.value_or(2); }
    bool georeference() const { return est || nord || altitude || gisement; }
    double reculMinimalEffectif() const { return reculMinimal.value_or(1.5); }
    double reculMaximalEffectif() const;
    int inclinaisonMinimaleEffective() const;
    int inclinaisonMaximaleEffective() const;
    bool critereEcart() const { return critereConception.value_or(0) == 1; }
    int rangeesEffectives() const { return static_cast<int>(rangees.value_or(1)); }
    double banquetteRangeesEffective() const;
    bool mailleCarree() const { return maille.value_or(0) == 1; }
    int chargesParTrouEffectif() const { return static_cast<int>(chargesParTrou.value_or(1)); }
    double bourrageIntermediaireEffectif() const { return bourrageIntermediaire.value_or(0); }
    double retardTrousEffectif() const { return retardTrous.value_or(25); }
    double retardRangeesEffectif() const { return retardRangees.value_or(42); }
    double retardFondEffectif() const { return retardFond.value_or(0); }
    double retardChargesEffectif() const { return retardCharges.value_or(0); }
    bool amorcageFin() const { return amorcage.value_or(0) == 1; }
    double fenetreEffective() const { return fenetre.value_or(8); }
};

// The texts a choice parameter takes, in the order of the values it holds (0, 1).
enum class ChoixMaille { Quinconce, Carree };
enum class ChoixAmorcage { Debut, Fin };
// What the front design aims at: at least the planned burden everywhere, or the least
// deviation from it with at least the admitted minimum burden.
enum class ChoixCritereConception { Banquette, Ecart };

// What values a parameter accepts: a plausible range, so that no figure computed from it
// overflows or vanishes (a diameter of 1e-308 mm, a coordinate of 1e306 m).
struct DomaineParametre {
    double minimum = 0;
    double maximum = 0;
    bool minimumExclu = false; // the minimum itself is refused
    bool maximumExclu = false; // the maximum itself is refused (a bearing of 360°)
    bool entier = false;       // whole numbers only
    bool zeroAdmis = false;    // 0 as well, below the minimum: "none" (the planned burden)
};

// Where a parameter belongs: the summary of the report lists the whole-blast ones only when
// they are set, since the page "Séquence de tir" gives them in full, and the design's
// criterion only when it is set, since it changes no figure of the blast.
enum class GroupeParametre { Front, Sequence, Conception };

// One parameter: its place in ParametresTir, its key in the parameters file, its companion
// option, its French name and unit. One table for the file, the windows, the companion and
// the pages.
struct DescriptionParametre {
    std::optional<double> ParametresTir::*valeur;
    const char *cle;    // key in NAME.tir
    const char *option; // companion option, "--" included
    QString libelle;    // "Bourrage"
    QString unite;      // "m", or empty
    DomaineParametre domaine;
    QString effet; // what it changes: "la charge des trous, …"
    GroupeParametre groupe = GroupeParametre::Front;
    // A choice parameter holds the index of its text here ("quinconce" is 0); the file, the
    // options and the fields give the text.
    std::vector<const char *> choix = {};

    // "Bourrage (m)".
    QString libelleAvecUnite() const;
};

// Every parameter, burdens and charging first.
const std::vector<DescriptionParametre> &DescriptionsParametres();

// The description of a parameter, by its place in ParametresTir.
const DescriptionParametre &DescriptionDe(std::optional<double> ParametresTir::*valeur);

// The value a consumer uses: the parameter's, or its default; none when it has neither.
std::optional<double> ValeurEffective(const ParametresTir &p, const DescriptionParametre &d);

// The accepted range as messages and tooltips give it: "compris entre 20 et 500 mm",
// "un nombre entier de 1 à 1000".
QString TexteDomaine(const DescriptionParametre &d);

// A value with the parameter's unit, as messages write it: "1,5 m", "20°".
QString TexteValeur(const DescriptionParametre &d, double valeur);

// The blast's texts (shot-firer, explosive product): at most this many characters, no
// control character, so that every page and file holds them on one line.
constexpr qsizetype LongueurTexteTir = 60;
// Empty when `texte` can be kept, else the French reason.
QString RefusTexteTir(const QString &texte);

// A field's tooltip: the name with its unit, the accepted range and what the value changes.
QString InfoBulleParametre(const DescriptionParametre &d);

// Empty when `valeur` belongs to the parameter's domain, else the French reason with the
// accepted range ("doit être compris entre 20 et 500 mm").
QString RefusParametre(const DescriptionParametre &d, double valeur);

} // namespace talvex
