#include "tir/ChargeTrou.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace talvex;

namespace
{

ParametresCharge Parametres(double diametre, double bourrage)
{
    ParametresCharge p = ParametresParDefaut(diametre, 1.2);
    p.bourrage = bourrage;
    p.seuil = 2.5;
    return p;
}

DonneesTrou Trou(double longueur, std::optional<double> banquette = 3.0, int inclinaison = 10)
{
    return {longueur, 150.0, inclinaison, banquette, false};
}

} // namespace

TEST(ChargeTrou, ExempleChiffre)
{
    const ChargeCalculee c = CalculChargeTrou(Trou(12), Parametres(115, 2));
    EXPECT_NEAR(c.chargeMetre, 12.4643, 1e-4);
    EXPECT_DOUBLE_EQ(c.longueurChargee, 10);
    EXPECT_DOUBLE_EQ(c.charge, 10 * c.chargeMetre);
    EXPECT_NEAR(*c.sdob, 1.060, 5e-4);
    EXPECT_NEAR(*c.porteeSdob, 211.7, 0.05);
    EXPECT_NEAR(*c.porteeCratere, 325.647, 1e-3);
    EXPECT_NEAR(*c.porteeFront, 113.478, 1e-3);
    EXPECT_DOUBLE_EQ(*c.consommation, c.charge / 150);
    EXPECT_DOUBLE_EQ(*c.consommationT, c.charge / (150 * 2.6));
    // Cratering is the longest throw here; the clearance doubles it.
    EXPECT_DOUBLE_EQ(*c.distanceSecurite, 2 * *c.porteeCratere);
    // 2 m is under 20 diameters of 115 mm.
    EXPECT_EQ(c.alertes, std::vector{AlerteCharge::BourrageCourt});
}

// Only the top of the column throws: 8 diameters of it below 100 mm, 10 from 100 mm on,
// and the whole charge when it is shorter.
TEST(ChargeTrou, LongueurContribuante)
{
    const struct {
        double diametre, longueur, sdob;
    } cas[] = {{89, 12, 1.3499932}, {115, 12, 1.0600402}, {115, 2.5, 1.2226540}};
    for (const auto &c : cas)
        EXPECT_NEAR(*CalculChargeTrou(Trou(c.longueur), Parametres(c.diametre, 2)).sdob, c.sdob,
                    1e-6)
            << c.diametre << " mm, " << c.longueur << " m";
}

TEST(ChargeTrou, RiflingSelonLInclinaison)
{
    const struct {
        int inclinaison;
        double facteur;
    } cas[] = {{0, 0}, {45, 1}, {90, 0}, {15, 0.5}, {135, 1}};
    for (const auto &c : cas) {
        const ChargeCalculee r = CalculChargeTrou(Trou(12, 3.0, c.inclinaison), Parametres(115, 2));
        EXPECT_NEAR(*r.porteeRifling, c.facteur * *r.porteeCratere, 1e-9) << c.inclinaison;
    }
    EXPECT_EQ(*CalculChargeTrou(Trou(12, 3.0, 0), Parametres(115, 2)).porteeRifling, 0.0);
}

TEST(ChargeTrou, AlertesEtValeursAbsentes)
{
    const ParametresCharge p = Parametres(115, 3);
    // Stemming past the hole bottom: nothing charged, nothing thrown.
    const ChargeCalculee vide = CalculChargeTrou(Trou(2.5), p);
    EXPECT_EQ(vide.longueurChargee, 0);
    EXPECT_EQ(vide.charge, 0);
    EXPECT_EQ(vide.consommation, 0.0);
    for (const auto &v : {vide.sdob, vide.porteeSdob, vide.porteeFront, vide.porteeCratere,
                          vide.porteeRifling, vide.distanceSecurite})
        EXPECT_FALSE(v);
    EXPECT_EQ(vide.alertes, std::vector{AlerteCharge::ChargeNulle});
    EXPECT_FALSE(vide.enDefaut());

    // Charged part crossing the face: its face burst has no bound, so neither has its
    // clearance; a weak burden is not reported on top of it.
    DonneesTrou hors = Trou(12, 0.0);
    hors.horsMassif = true;
    const ChargeCalculee h = CalculChargeTrou(hors, Parametres(115, 2.5));
    EXPECT_FALSE(h.porteeFront);
    EXPECT_FALSE(h.distanceSecurite);
    EXPECT_TRUE(h.porteeCratere);
    EXPECT_EQ(h.alertes, std::vector{AlerteCharge::HorsMassif});
    EXPECT_TRUE(h.enDefaut());

    // No face to measure: no burden, no volume; the other throws still give a clearance.
    const ChargeCalculee sansFace = CalculChargeTrou({12, std::nullopt, 10, {}, false}, p);
    EXPECT_FALSE(sansFace.porteeFront);
    EXPECT_FALSE(sansFace.consommation);
    EXPECT_TRUE(sansFace.distanceSecurite);
    EXPECT_TRUE(sansFace.alertes.empty());

    // Charged to the collar: the cratering law has no bound, so no clearance is given
    // rather than an infinite one, and the short stemming is told.
    const ChargeCalculee auCol = CalculChargeTrou(Trou(12), Parametres(115, 0));
    EXPECT_FALSE(auCol.porteeCratere);
    EXPECT_FALSE(auCol.porteeRifling);
    EXPECT_FALSE(auCol.distanceSecurite);
    EXPECT_TRUE(std::isfinite(*auCol.porteeSdob));
    EXPECT_EQ(auCol.alertes, std::vector{AlerteCharge::BourrageCourt});

    const struct {
        double bourrage, banquette;
        std::vector<AlerteCharge> alertes;
    } cas[] = {
        {2.29, 3, {AlerteCharge::BourrageCourt}},
        {2.3, 2.5, {}},
        {2.3, 2.49, {AlerteCharge::BanquetteFaible}},
        {1, 1, {AlerteCharge::BourrageCourt, AlerteCharge::BanquetteFaible}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(CalculChargeTrou(Trou(12, c.banquette), Parametres(115, c.bourrage)).alertes,
                  c.alertes)
            << c.bourrage << " " << c.banquette;
}
