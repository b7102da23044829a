#include "tir/SequenceTir.h"
#include "tir/ChargeParRetard.h"
#include "tir/ChargesEtagees.h"
#include "tir/FormulesProjection.h"
#include "tir/SurpressionAir.h"

#include <gtest/gtest.h>

using namespace talvex;

namespace
{

// 12 m drilled, 2 m of stemming: 2 decks with 1 m between them hold 4.5 m each; 3 decks hold
// 8/3 m each; a 3 m hole has no room for 3 decks and 2 m of stemming between them.
TEST(ChargesEtagees, ProfondeursEtCharges)
{
    const struct {
        double longueur;
        int nombre;
        std::vector<std::pair<double, double>> etages; // haut, bas; bottom first
    } cas[] = {
        {12, 1, {{2, 12}}},
        {12, 2, {{7.5, 12}, {2, 6.5}}},
        {12, 3, {{12 - 8.0 / 3, 12}, {11 - 16.0 / 3, 11 - 8.0 / 3}, {2, 2 + 8.0 / 3}}},
        {3, 3, {}},
        {1.5, 1, {}},
    };
    for (const auto &c : cas) {
        const auto etages = ChargesEtagees(c.longueur, 2, c.nombre, 1, 10);
        ASSERT_EQ(etages.size(), c.etages.size()) << c.longueur << " " << c.nombre;
        for (std::size_t i = 0; i < etages.size(); ++i) {
            EXPECT_NEAR(etages[i].haut, c.etages[i].first, 1e-12);
            EXPECT_NEAR(etages[i].bas, c.etages[i].second, 1e-12);
            EXPECT_NEAR(etages[i].charge, 10 * (c.etages[i].second - c.etages[i].first), 1e-9);
        }
    }
    EXPECT_DOUBLE_EQ(LongueurChargeeEtagee(12, 2, 2, 1), 9);
    EXPECT_EQ(LongueurChargeeEtagee(3, 2, 3, 1), 0);
}

// Windows are half-open and open at a firing time: two decks 8 ms apart never share an 8 ms
// window, a window holds what falls before its end, and the first of equal windows wins.
TEST(ChargeParRetard, FenetreDemiOuverte)
{
    const struct {
        const char *cas;
        std::vector<Detonation> detonations;
        double fenetre;
        double charge;
        double debut;
        std::vector<int> indices;
    } cas[] = {
        {"8 ms d'écart", {{0, 10}, {8, 10}, {16, 10}}, 8, 10, 0, {0}},
        {"7,99 ms", {{0, 10}, {7.99, 10}, {16, 10}}, 8, 20, 0, {0, 1}},
        {"désordre", {{50, 5}, {3, 7}, {52, 4}, {0, 1}}, 8, 9, 50, {0, 2}},
        {"même instant", {{25, 3}, {25, 4}, {60, 6}}, 8, 7, 25, {0, 1}},
        {"égales", {{0, 5}, {20, 5}}, 8, 5, 0, {0}},
    };
    for (const auto &c : cas) {
        const ChargeParRetard r = CalculChargeParRetard(c.detonations, c.fenetre);
        EXPECT_DOUBLE_EQ(r.charge, c.charge) << c.cas;
        EXPECT_EQ(r.debut, c.debut) << c.cas;
        EXPECT_EQ(r.detonations, c.indices) << c.cas;
    }
    const ChargeParRetard vide = CalculChargeParRetard({}, 8);
    EXPECT_EQ(vide.charge, 0);
    EXPECT_FALSE(vide.debut);
}

TrouTir Trou(int position, double longueur)
{
    TrouTir t;
    t.numeroFront = 1;
    t.position = position;
    t.numeroTrou = position;
    t.amorce = position - 1;
    t.longueurForee = longueur;
    return t;
}

ParametresCharge DeuxCharges()
{
    ParametresCharge c = ParametresParDefaut(115, 1.2);
    c.bourrage = 2;
    c.chargesParTrou = 2;
    c.bourrageIntermediaire = 1;
    return c;
}

// Three holes 25 ms apart, two decks 10 ms apart (bottom first), 12, 14 and 13 m drilled:
// decks of 4.5, 5.5 and 5 m. An 11 ms window holds the two decks of one hole, the middle
// hole's being the largest; a 10 ms window holds one deck alone.
TEST(SequenceTir, CasTravailleALaMain)
{
    ParametresTir p;
    p.retardCharges = 10;
    p.retardFond = 400;
    p.fenetre = 11;
    const std::vector<TrouTir> trous{Trou(1, 12), Trou(2, 14), Trou(3, 13)};
    const SequenceTir s = CalculSequence(trous, DeuxCharges(), p);
    ASSERT_EQ(s.trous.size(), 3u);
    const double retards[3][2] = {{400, 410}, {425, 435}, {450, 460}};
    for (int t = 0; t < 3; ++t) {
        ASSERT_EQ(s.trous[t].charges.size(), 2u);
        for (int d = 0; d < 2; ++d)
            EXPECT_DOUBLE_EQ(s.trous[t].charges[d].retard, retards[t][d]);
    }
    const double metre = ChargeParMetre(0.115, 1.2);
    EXPECT_NEAR(s.chargeParRetard.charge, 11 * metre, 1e-9);
    EXPECT_EQ(s.chargeParRetard.debut, 425);
    ASSERT_EQ(s.fenetreMaximale.size(), 2u);
    EXPECT_EQ(s.fenetreMaximale[0].trou, 1);
    EXPECT_EQ(s.fenetreMaximale[1].charge, 1);

    p.fenetre = 10;
    EXPECT_NEAR(CalculSequence(trous, DeuxCharges(), p).chargeParRetard.charge, 5.5 * metre, 1e-9);
}

// A per-hole time replaces the rule for that hole alone, its upper deck following at the
// delay between decks; rows add their delay, a staggered place its half hole.
TEST(SequenceTir, RetardsImposesEtRangees)
{
    ParametresTir p;
    p.retardCharges = 10;
    const std::vector<RetardImpose> imposes{{1, 1, 2, 3}};
    const SequenceTir s =
        CalculSequence({Trou(1, 12), Trou(2, 12), Trou(3, 12)}, DeuxCharges(), p, imposes);
    EXPECT_FALSE(s.trous[0].retardImpose);
    EXPECT_TRUE(s.trous[1].retardImpose);
    EXPECT_DOUBLE_EQ(s.trous[1].charges[0].retard, 3);
    EXPECT_DOUBLE_EQ(s.trous[1].charges[1].retard, 13);
    EXPECT_DOUBLE_EQ(s.trous[2].charges[0].retard, 50);
    // Row 3, half a hole past the second: 1.5 x 25 + 2 x 42.
    EXPECT_DOUBLE_EQ(InstantCharge(p, 1.5, 3, 0), 121.5);
    // Both decks of holes 1 and 2 go off within 14 ms: the largest 8 ms window holds two.
    EXPECT_NEAR(s.chargeParRetard.charge, 9 * ChargeParMetre(0.115, 1.2), 1e-9);
}

// Ka = 185, betaa = 1.2, D = 500 m, Q = 100 kg: D / Q^1/3 = 107.72, P = 0.6736 Pa, 90.5 dB;
// the level reaches its own value at D.
TEST(SurpressionAir, CasTravaille)
{
    ParametresTir p;
    p.loiAirK = 185;
    p.loiAirBeta = 1.2;
    p.distanceOuvrage = 500;
    p.surpressionLimite = 120;
    const EstimationSurpression s = EstimeSurpression(100, p);
    EXPECT_NEAR(*s.distanceReduite, 107.72, 0.005);
    EXPECT_NEAR(*s.pression, 0.6736, 0.00005);
    EXPECT_NEAR(*s.niveau, 90.5, 0.05);
    // 120 dB is 20 Pa: 100^1/3 x (185 / 20)^(1 / 1.2) = 29.7 m, written rounded up.
    EXPECT_EQ(TextesSurpression(s, p, FormatSettings::francais()).join(QLatin1Char('\n')),
              QStringLiteral("Surpression aérienne estimée (loi de site) : 0,6736 Pa, 90,5 dB\n"
                             "Distance où la surpression atteint 120 dB (loi de site) : 30 m"));
    p.surpressionLimite = *s.niveau;
    EXPECT_NEAR(*EstimeSurpression(100, p).distanceLimite, 500, 1e-9);
    // An exponent near 0 gives no limit distance rather than an infinite one.
    p.loiAirBeta = 1e-300;
    EXPECT_FALSE(EstimeSurpression(100, p).distanceLimite);
    // Without both site constants: no estimate and nothing written.
    p.loiAirBeta.reset();
    const EstimationSurpression sans = EstimeSurpression(100, p);
    EXPECT_FALSE(sans.pression);
    EXPECT_FALSE(sans.distanceLimite);
    EXPECT_TRUE(TextesSurpression(sans, p, FormatSettings::francais()).isEmpty());
}

} // namespace
