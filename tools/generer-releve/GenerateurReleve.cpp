#include "GenerateurReleve.h"

#include "geometry/MesuresTir.h"
#include "model/Parcours.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace talvex
{

namespace
{

constexpr double hauteurStation = 1.6; // the instrument stands this high above the floor
constexpr double espacementTrous = 4;  // m along a face's toe, without a spacing asked for
constexpr double talus = 0.2;          // face batter: horizontal metres per metre of height

double enRadians(double degres)
{
    return degres / 180 * std::numbers::pi;
}
double enDegres(double radians)
{
    return radians * 180 / std::numbers::pi;
}

// Draws from std::mt19937 only, so a seed gives the same survey with any standard library.
class Hasard
{
public:
    explicit Hasard(unsigned graine) : moteur_(graine) {}
    double uniforme() { return (moteur_() + 0.5) / 4294967296.0; }
    double normal(double ecart)
    {
        return ecart * std::sqrt(-2 * std::log(uniforme())) *
               std::cos(2 * std::numbers::pi * uniforme());
    }

private:
    std::mt19937 moteur_;
};

// The shape of one hole's face: batter, two long waves of roughness and a toe bulging
// towards the station at the bottom.
struct Front {
    double distancePied; // horizontal distance of the toe from the station, m
    double amplitudes[2];
    double phases[2];
    double pied; // m of toe bulge at the floor

    double distance(double hauteur, double hauteurTotale) const
    {
        double d = distancePied + talus * hauteur - pied * std::exp(-hauteur / 2);
        for (int k = 0; k < 2; ++k)
            d += amplitudes[k] *
                 std::sin((k + 1) * std::numbers::pi * hauteur / hauteurTotale + phases[k]);
        return d;
    }
};

void ajouteMesure(QByteArray &texte, double horizontale, double z, double azimut)
{
    texte += QByteArray::number(std::lround(std::hypot(horizontale, z) * 100)) + 'H' +
             QByteArray::number(std::lround(azimut * 100)) + 'V' +
             QByteArray::number(std::lround(enDegres(std::atan2(z, horizontale)) * 100));
}

// Target sight on the pole just behind the crest, then the face from the crest to the toe.
void ajouteProfil(QByteArray &texte, const ParametresReleve &p, const Front &front, double azimut,
                  Hasard &hasard)
{
    const double h = p.hauteurFront;
    const double zSol = -hauteurStation;
    ajouteMesure(texte, front.distance(h, h) + 0.4, zSol + h + p.hauteurMire, azimut);
    const int n = p.pointsParProfil;
    for (int k = 0; k < n; ++k) {
        const double pas = (h - 0.3) / std::max(n - 1, 1);
        const double hauteur =
            std::clamp(h - 0.2 - k * pas + hasard.normal(pas / 6), 0.05, h - 0.05);
        const double d = front.distance(hauteur, h) + hasard.normal(p.bruit);
        texte += 'R';
        ajouteMesure(texte, d, zSol + hauteur, azimut + hasard.normal(0.05));
    }
}

Front tireFront(double distancePied, Hasard &hasard)
{
    return {distancePied + hasard.normal(0.3),
            {0.15 + 0.3 * hasard.uniforme(), 0.1 + 0.2 * hasard.uniforme()},
            {2 * std::numbers::pi * hasard.uniforme(), 2 * std::numbers::pi * hasard.uniforme()},
            1.0 + 1.5 * hasard.uniforme()};
}

} // namespace

QByteArray TexteInstrumentSimule(const ParametresReleve &p)
{
    Hasard hasard(p.graine);
    QByteArray texte = 'M' + QByteArray::number(p.inclinaison * 10) + 'U' +
                       QByteArray::number(std::lround(p.recul * 100));
    const int fronts = std::max(p.fronts, 1);
    int numero = 1;
    for (int f = 1; f <= fronts; ++f) {
        const int trous = p.trous / fronts + (f <= p.trous % fronts ? 1 : 0);
        const double distance = 35 + 12 * (f - 1);
        // A spacing asked for is kept between the heads, which stand behind the crest.
        const double pas =
            p.espacement > 0
                ? enDegres(
                      std::atan(p.espacement / (distance + talus * p.hauteurFront + 0.4 + p.recul)))
                : std::min(enDegres(std::atan(espacementTrous / distance)), 60.0 / trous);
        const double centre = 40 + 70.0 * (f - 0.5) / fronts;
        for (int t = 0; t < trous; ++t, ++numero) {
            const double azimut = centre + (t - (trous - 1) / 2.0) * pas;
            const double ecart = distance / std::cos(enRadians(azimut - centre)) - distance;
            texte += 'F' + QByteArray::number(f) + 'P' + QByteArray::number(numero) + 'R';
            ajouteProfil(texte, p, tireFront(distance + ecart, hasard), azimut, hasard);
        }
    }
    return texte + ':';
}

void EspacementsEtLongueurs(TReleve &releve, const ParametresReleve &p)
{
    const int dernier = DernierProfilParFront(releve);
    for (int i = 1; i <= dernier; ++i) {
        TProfil &profil = releve.ProfilTrous[i];
        profil.Espacement = p.espacement;
        if (p.surforation)
            profil.LongueurForee =
                std::round(LongueurPourSurforation(profil, *p.surforation) * 10) / 10;
    }
}

namespace
{

QByteArray Decimal(double valeur)
{
    return QByteArray::number(valeur, 'f', 2).replace('.', ',');
}

// One hole as a probe reads it: the inclination and the azimuth drift steadily away from the
// design as the hole goes down, each reading with a little noise of its own.
void AjouteForage(QByteArray &texte, const TProfil &profil, Hasard &hasard)
{
    const double longueur = LongueurForeeEffective(profil);
    const double derivePente = hasard.normal(0.12); // degrees per metre
    const double deriveAzimut = hasard.normal(0.3); // degrees per metre
    for (int k = 0; k <= static_cast<int>(std::ceil(longueur)); ++k) {
        const double profondeur = std::min(static_cast<double>(k), longueur);
        const double inclinaison =
            std::max(0.0, profil.Inclinaison + derivePente * profondeur + hasard.normal(0.1));
        const double azimut = std::fmod(profil.AngleHorizontal + 180 + deriveAzimut * profondeur +
                                            hasard.normal(0.1) + 720,
                                        360);
        texte += QByteArray::number(profil.NumeroFront) + ';' +
                 QByteArray::number(profil.NumeroTrou) + ';' + Decimal(profondeur) + ';' +
                 Decimal(inclinaison) + ';' + Decimal(azimut) + "\r\n";
    }
}

} // namespace

QByteArray TexteForagesSimule(const TReleve &releve, int trous, unsigned graine)
{
    Hasard hasard(graine);
    QByteArray texte = "Front;Trou;Profondeur;Inclinaison;Azimut\r\n";
    const int profils = DernierProfilParFront(releve);
    const int n = std::clamp(trous, 0, profils);
    // Spread over the survey: the middle hole of each of n equal runs.
    for (int k = 0; k < n; ++k)
        AjouteForage(texte, releve.ProfilTrous[1 + (2 * k + 1) * profils / (2 * n)], hasard);
    return texte;
}

} // namespace talvex
