/*
 * Checks the plan that PlanDeForation makes of a survey, which the exports then write: site
 * coordinates and azimuths, the frame used without a georeference, the track and charge of a
 * drilled hole, and the refusals. Most tests use the single hole of UnTrou, whose head and foot
 * are known, and vary only the parameters, the drilling or the front asked for.
 */
#include "rapports/PlanForation.h"

#include "EssaiForation.h"
#include "format/ErreurConversion.h"

#include <gtest/gtest.h>

#include <memory>

using namespace talvex;

namespace
{

// The expected values are given to six decimals, hence the tolerance.
void ExpectPoint(Vecteur3 obtenu, Vecteur3 attendu)
{
    EXPECT_NEAR(obtenu.x, attendu.x, 1e-6);
    EXPECT_NEAR(obtenu.y, attendu.y, 1e-6);
    EXPECT_NEAR(obtenu.z, attendu.z, 1e-6);
}

} // namespace

// E = E0 + X sin b - Y cos b, N = N0 + X cos b + Y sin b, by hand for each bearing.
TEST(PlanForation, CoordonneesDuChantier)
{
    // For the bearing 0 the head (10, -20, 15) gives E = 1000 + 20, N = 5000 + 10 and Z = 200 +
    // 15. The azimuth is 270 plus the bearing, brought back under 360: 270, 0 and 147.5.
    const struct {
        std::optional<double> gisement;
        Vecteur3 tete;
        Vecteur3 pied;
        double azimut;
    } cas[] = {
        {0, {1020, 5010, 215}, {1017.916222, 5010, 203.182307}, 270},
        {90, {1010, 4980, 215}, {1010, 4982.083778, 203.182307}, 0},
        {237.5, {980.820093, 5011.494833, 215}, {981.939707, 5009.737392, 203.182307}, 147.5},
    };
    const auto releve = UnTrou();
    for (const auto &c : cas) {
        SCOPED_TRACE(*c.gisement);
        ParametresTir p;
        p.est = 1000;
        p.nord = 5000;
        p.altitude = 200;
        p.gisement = c.gisement;
        const PlanForation plan = PlanDeForation(ContexteTir(*releve, p), std::nullopt);
        ASSERT_EQ(plan.trous.size(), 1u);
        const TrouForation &t = plan.trous[0];
        EXPECT_EQ(t.nom(), QStringLiteral("F1-T3"));
        ExpectPoint(t.tete, c.tete);
        ExpectPoint(t.pied, c.pied);
        EXPECT_NEAR(t.azimut, c.azimut, 1e-9);
        EXPECT_EQ(t.inclinaison, 10);
        EXPECT_EQ(t.longueur, 12);
        EXPECT_TRUE(plan.georeference.definie);
    }
}

TEST(PlanForation, SansGeoreferenceLeRepereDuReleve)
{
    const auto releve = UnTrou();
    const PlanForation plan = PlanDeForation(ContexteTir(*releve), 1);
    EXPECT_FALSE(plan.georeference.definie);
    // The same formula with the station and the bearing at 0: E = -Y = 20 and N = X = 10.
    ExpectPoint(plan.trous[0].tete, {20, 10, 15});
    EXPECT_EQ(TexteGeoreference(plan.georeference), AvisSansGeoreference());

    // A bearing alone is a georeference, the station at 0.
    ParametresTir p;
    // Zero is a bearing that was given, unlike an empty optional, so the test must be on presence
    // and not on value.
    p.gisement = 0;
    EXPECT_TRUE(PlanDeForation(ContexteTir(*releve, p), 1).georeference.definie);
}

TEST(PlanForation, AnglesRamenesEntre0Et360)
{
    // Adding 360 to -1e-14 rounds to exactly 360 in a double, which is outside the range; it has
    // to come out as 0. The comparison is exact.
    const std::pair<double, double> cas[] = {
        {-90, 270}, {720, 0}, {359.5, 359.5}, {-1e-14, 0}, {450, 90}};
    for (const auto &[angle, attendu] : cas)
        EXPECT_EQ(DegresNormalises(angle), attendu) << angle;
}

TEST(PlanForation, UnTrouForeSuitSaTraceEtSaCharge)
{
    const auto releve = UnTrou();
    // Drilling is matched to its hole by front and hole number, here 1 and 3.
    Forages forages;
    // Drilled vertically instead of at 10 degrees.
    forages.trous.push_back({1, 3, {{0, 0, 0}, {12, 0, 0}}});
    ParametresTir p;
    p.bourrage = 2;
    const PlanForation plan = PlanDeForation(ContexteTir(*releve, p, forages), std::nullopt);
    const TrouForation &t = plan.trous[0];
    // The designed axis stays the plan; the track and the charged part follow the drilling.
    ExpectPoint(t.pied, {17.916222, 10, 3.182307});
    ASSERT_GE(t.forage.size(), 2u);
    ExpectPoint(t.forage.front(), {20, 10, 15});
    ExpectPoint(t.forage.back(), {20, 10, 3});
    // The charge starts under the 2 m of stemming, at Z = 15 - 2 = 13, and ends at the drilled
    // bottom, 15 - 12 = 3.
    ASSERT_EQ(t.charge.size(), 2u);
    ExpectPoint(t.charge.front(), {20, 10, 13});
    ExpectPoint(t.charge.back(), {20, 10, 3});
    EXPECT_TRUE(PlanDeForation(ContexteTir(*releve, p), std::nullopt).trous[0].forage.empty());
}

TEST(PlanForation, RefusSansTrouOuSansFront)
{
    const auto releve = UnTrou();
    const auto vide = std::make_unique<TReleve>();
    // Only an empty front asks for all of them: 0 is looked up like another number, and refused
    // when no profile has it.
    const struct {
        const TReleve *releve;
        std::optional<int> front;
        QString message;
    } cas[] = {
        {vide.get(), std::nullopt,
         QStringLiteral("Le relevé ne contient aucun trou : rien n'est exporté.")},
        {releve.get(), 7,
         QStringLiteral(
             "Aucun profil du relevé ne porte le numéro de front 7 : rien n'est exporté.")},
        {releve.get(), 0,
         QStringLiteral(
             "Aucun profil du relevé ne porte le numéro de front 0 : rien n'est exporté.")},
    };
    for (const auto &c : cas) {
        try {
            PlanDeForation(ContexteTir(*c.releve), c.front);
            // Unlike FAIL(), this does not leave the test, so the remaining cases still run.
            ADD_FAILURE() << "no refusal";
        } catch (const ErreurConversion &e) {
            EXPECT_EQ(e.message(), c.message);
        }
    }
}
