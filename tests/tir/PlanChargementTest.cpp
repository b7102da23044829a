#include "tir/PlanChargement.h"
#include "geometry/GeometrieTrou.h"
#include "tir/FormulesProjection.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>

using namespace talvex;

namespace
{

// A vertical face at X = 10 from Z = 10 down to 0; a vertical hole `banquette` behind it,
// its head at Z = 10, so that its volume is banquette x (12 - 2) x spacing for 12 m drilled.
void Trou(TReleve &r, int index, int front, double banquette, double longueur,
          double espacement = 4)
{
    TProfil &p = r.ProfilTrous[index];
    p.NumeroFront = front;
    p.NumeroTrou = index;
    p.LongueurForee = longueur;
    p.Espacement = espacement;
    p.TeteTrou = {10 + banquette, 0, 10};
    for (int k = 1; k <= 6; ++k)
        p.PointsFront[k] = {10, 0, 12.0 - 2 * k};
    CalculPointTrou(0, p);
}

std::unique_ptr<TReleve> DeuxFronts()
{
    auto r = std::make_unique<TReleve>();
    Trou(*r, 1, 1, 3, 12);
    Trou(*r, 2, 1, 3, 12, 0); // no spacing: no volume
    Trou(*r, 3, 1, 3, 0);     // no drilled length: the depth of its last hole point, 10 m
    Trou(*r, 4, 2, 3, 12);
    Trou(*r, 5, 2, -0.5, 12); // in front of the face
    return r;
}

ParametresCharge Parametres()
{
    ParametresCharge p = ParametresParDefaut(115, 1.2);
    p.bourrage = 2.5;
    p.seuil = 2.5;
    return p;
}

} // namespace

TEST(PlanChargement, TrousEtTotauxParFront)
{
    const auto releve = DeuxFronts();
    const PlanChargement plan = CalculPlanChargement(ContexteTir(*releve), Parametres());
    ASSERT_EQ(plan.trous.size(), 5u);
    const double m = ChargeParMetre(0.115, 1.2);
    const ChargeCalculee &sansLongueur = plan.trous[2].calcul;
    EXPECT_DOUBLE_EQ(sansLongueur.longueurForee, 10);
    EXPECT_DOUBLE_EQ(sansLongueur.charge, 7.5 * m);
    EXPECT_DOUBLE_EQ(*sansLongueur.volume, 3 * 10 * 4); // no subdrilling
    EXPECT_DOUBLE_EQ(*plan.trous[0].calcul.volume, 3 * 10 * 4);
    EXPECT_EQ(plan.trous[1].calcul.volume, 0.0);
    EXPECT_FALSE(plan.trous[1].calcul.consommation);
    EXPECT_DOUBLE_EQ(*plan.trous[0].calcul.banquetteMin, 3);
    EXPECT_TRUE(plan.trous[4].calcul.horsMassif);

    ASSERT_EQ(plan.fronts.size(), 2u);
    const TotauxFront &un = plan.fronts[0];
    EXPECT_EQ(un.numeroFront, 1);
    EXPECT_DOUBLE_EQ(un.chargeTotale, 26.5 * m);
    EXPECT_DOUBLE_EQ(un.volumeTotal, 240);
    EXPECT_DOUBLE_EQ(*un.consommation, 26.5 * m / 240);
    EXPECT_DOUBLE_EQ(*un.distanceSecurite, *plan.trous[0].calcul.distanceSecurite);
    // A charged hole out of the rock leaves its front without a safe distance.
    EXPECT_EQ(plan.fronts[1].numeroFront, 2);
    EXPECT_FALSE(plan.fronts[1].distanceSecurite);
    // The hole in front of the face breaks no rock: the front's volume is its other hole's.
    EXPECT_EQ(*plan.trous[4].calcul.volume, 0);
    EXPECT_DOUBLE_EQ(plan.fronts[1].volumeTotal, 3 * 10 * 4);
    EXPECT_TRUE(plan.enDefaut());

    const PlanChargement seul = CalculPlanChargement(ContexteTir(*releve), Parametres(), 1);
    EXPECT_EQ(seul.trous.size(), 3u);
    ASSERT_EQ(seul.fronts.size(), 1u);
    EXPECT_FALSE(seul.enDefaut());
}

// Rows behind each front are charged on the pattern's burden and counted in its totals, right
// after its last front hole; one row leaves the plan as it was.
TEST(PlanChargement, RangeesDerriereChaqueFront)
{
    const auto releve = DeuxFronts();
    ParametresCharge p = Parametres();
    const PlanChargement seul = CalculPlanChargement(ContexteTir(*releve), p);
    p.maille = {3, 3.5, true};
    const PlanChargement plan = CalculPlanChargement(ContexteTir(*releve), p);
    ASSERT_EQ(plan.trous.size(), 15u); // 3 + 6 behind front 1, 2 + 4 behind front 2
    QStringList noms;
    for (const LigneCharge &l : plan.trous)
        noms << l.nom();
    EXPECT_EQ(noms.join(QLatin1Char(' ')),
              QStringLiteral("1 2 3 F1-R2-T1 F1-R2-T2 F1-R2-T3 F1-R3-T1 F1-R3-T2 F1-R3-T3 4 5 "
                             "F2-R2-T1 F2-R2-T2 F2-R3-T1 F2-R3-T2"));
    const LigneCharge &derriere = plan.trous[3];
    EXPECT_EQ(derriere.numeroTrou, 4);
    EXPECT_DOUBLE_EQ(*derriere.calcul.banquetteMin, 3.5);
    EXPECT_DOUBLE_EQ(derriere.calcul.charge, seul.trous[0].calcul.charge);
    double charge = 0;
    for (int i = 0; i < 9; ++i)
        charge += plan.trous[static_cast<std::size_t>(i)].calcul.charge;
    EXPECT_DOUBLE_EQ(plan.fronts[0].chargeTotale, charge);
}
