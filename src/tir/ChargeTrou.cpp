#include "tir/ChargeTrou.h"

#include "tir/FormulesProjection.h"

#include <algorithm>

namespace talvex
{

namespace
{

constexpr double DiametresBourrageMinimal = 20;

std::vector<AlerteCharge> Alertes(const ChargeCalculee &c, const ParametresCharge &p)
{
    std::vector<AlerteCharge> alertes;
    // An exact comparison is enough: std::max gives a true 0.0 when the stemming takes the whole
    // hole.
    if (c.longueurChargee == 0)
        alertes.push_back(AlerteCharge::ChargeNulle);
    // Over 1000 rather than times diametreM(): 20 x 115 mm is then the very double 2.3 a
    // user types, and a stemming of exactly 20 diameters is not flagged.
    if (p.bourrage < DiametresBourrageMinimal * p.diametre / 1000)
        alertes.push_back(AlerteCharge::BourrageCourt);
    if (c.horsMassif)
        alertes.push_back(AlerteCharge::HorsMassif);
    else if (c.banquetteMin && *c.banquetteMin < p.seuil)
        alertes.push_back(AlerteCharge::BanquetteFaible);
    return alertes;
}

void Consommations(ChargeCalculee &c, const ParametresCharge &p)
{
    // Without a positive volume both ratios stay empty, which also avoids a division by zero.
    if (!c.volume || *c.volume <= 0)
        return;
    c.consommation = c.charge / *c.volume;
    // For 50 kg in 100 m3 of rock at 2.5 t/m3: 0.5 kg/m3, then 50 / 250 = 0.2 kg/t.
    c.consommationT = c.charge / (*c.volume * p.densiteRoche);
}

// Every throw of a charged hole, then the clearance over the longest.
void Portees(ChargeCalculee &c, const DonneesTrou &trou, const ParametresCharge &p)
{
    c.sdob = ProfondeurReduite(p.diametre, c.chargeMetre, c.bourrage, c.longueurChargee);
    c.porteeSdob = PorteeProfondeurReduite(p.diametre, *c.sdob);
    // Charged up to the collar, the cratering law has no bound: the hole gets neither that
    // throw nor a clearance, and its short-stemming alert says why.
    if (c.bourrage > 0) {
        c.porteeCratere = PorteeConfinement(p.k, c.chargeMetre, c.bourrage);
        c.porteeRifling = *c.porteeCratere * FacteurRifling(trou.inclinaison);
    }
    if (c.banquetteMin && *c.banquetteMin > 0 && !c.horsMassif)
        c.porteeFront = PorteeConfinement(p.k, c.chargeMetre, *c.banquetteMin);
    if (c.horsMassif || !c.porteeCratere)
        return;
    double plusLongue = std::max({*c.porteeSdob, *c.porteeCratere, *c.porteeRifling});
    if (c.porteeFront)
        plusLongue = std::max(plusLongue, *c.porteeFront);
    c.distanceSecurite = p.securite * plusLongue;
}

} // namespace

bool ChargeCalculee::enDefaut() const
{
    return std::any_of(alertes.begin(), alertes.end(),
                       [](AlerteCharge a) { return a != AlerteCharge::ChargeNulle; });
}

ChargeCalculee CalculChargeTrou(const DonneesTrou &trou, const ParametresCharge &p)
{
    ChargeCalculee c;
    c.longueurForee = trou.longueurForee;
    c.bourrage = p.bourrage;
    // A 12 m hole with 3 m of stemming has 9 m charged; a 2 m hole gets 0, not -1.
    c.longueurChargee = std::max(0.0, trou.longueurForee - p.bourrage);
    c.chargeMetre = ChargeParMetre(p.diametreM(), p.densite);
    c.charge = c.chargeMetre * c.longueurChargee;
    c.volume = trou.volume;
    c.banquetteMin = trou.banquette;
    c.horsMassif = trou.horsMassif;
    Consommations(c, p);
    // The scaled depth divides by the cube root of the charge, which would be zero here for an
    // uncharged hole.
    if (c.longueurChargee > 0)
        Portees(c, trou, p);
    c.alertes = Alertes(c, p);
    return c;
}

} // namespace talvex
