#pragma once

#include <optional>
#include <vector>

#include <QString>

namespace talvex
{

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
    // Ground vibration by the site law PPV = K (D / sqrt(Q))^-beta.
    std::optional<double> loiK;
    std::optional<double> loiBeta;
    std::optional<double> distanceOuvrage; // m
    std::optional<double> trousParRetard;  // unset: 1
    std::optional<double> vitesseLimite;   // mm/s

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
    double trousParRetardEffectif() const { return trousParRetard.value_or(1); }
};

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

// Empty when `valeur` belongs to the parameter's domain, else the French reason with the
// accepted range ("doit être compris entre 20 et 500 mm").
QString RefusParametre(const DescriptionParametre &d, double valeur);

} // namespace talvex
