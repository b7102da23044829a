/*
 * Checks how laser sights become hole and face geometry, first for one profile and then for a
 * whole survey. The sights give face points and the hole's head, and the hole points are derived
 * from both, so they must be computed last. Arrays are indexed from 1, and the tests check that
 * the slot after the last computed point stays empty.
 */
#include "geometry/GeometrieTrou.h"

#include <gtest/gtest.h>
#include <memory>

using namespace talvex;

TEST(CalculPointTrou, ExempleInclineDixDegres)
{
    auto p = std::make_unique<TProfil>();
    p->Inclinaison = 10;
    p->TeteTrou = {0, -50, 15};
    p->PointsFront[1] = {0, -45, 5};
    CalculPointTrou(90, *p);
    EXPECT_NEAR(p->PointsTrou[1].X, 0, 1e-12);
    EXPECT_NEAR(p->PointsTrou[1].Y, -48.1391, 1e-4);
    EXPECT_NEAR(p->PointsTrou[1].Z, 4.4465, 1e-4);
    EXPECT_TRUE(p->PointsTrou[2].estVide());
}

// With no inclination the perpendicular is horizontal, so each hole point keeps its face point's Z
// under the head.
TEST(CalculPointTrou, TrouVerticalAplombDeLaTete)
{
    auto p = std::make_unique<TProfil>();
    p->TeteTrou = {10, -3, 12};
    p->PointsFront[1] = {8, -2, 11};
    p->PointsFront[2] = {7, -2, 4};
    CalculPointTrou(30, *p);
    for (int k : {1, 2}) {
        EXPECT_EQ(p->PointsTrou[k].X, 10);
        EXPECT_EQ(p->PointsTrou[k].Y, -3);
        EXPECT_EQ(p->PointsTrou[k].Z, p->PointsFront[k].Z);
    }
    EXPECT_TRUE(p->PointsTrou[3].estVide());
}

namespace
{

std::unique_ptr<TReleveBrut> BrutDeuxProfils()
{
    auto b = std::make_unique<TReleveBrut>();
    b->AngleForage = 10;
    b->Recul = 3;
    TProfilBrut &p = b->ProfilBrut[1];
    p.NumeroFront = 2;
    p.NumeroProfil = 7;
    p.MesuresProfil[1] = {40, 10, 90};
    p.MesuresProfil[2] = {38, 0, 0}; // horizontal angle of face sights is ignored
    p.MesuresProfil[3] = {39, 12, 123};
    p.MesuresProfil[4] = {37, 0, 0};  // same Z as measure 2
    b->ProfilBrut[2].NumeroFront = 0; // ends the survey
    // Filled in although it follows the end mark, to show that conversion stops there instead of
    // skipping the gap.
    b->ProfilBrut[3].NumeroFront = 5;
    b->ProfilBrut[3].MesuresProfil[1] = {10, 0, 0};
    return b;
}

} // namespace

TEST(CalculReleveXYZ, ConvertitJusquAuPremierFrontNul)
{
    const auto brut = BrutDeuxProfils();
    auto releve = std::make_unique<TReleve>();
    CalculReleveXYZ(*brut, *releve, 1.5);
    const TProfil &p = releve->ProfilTrous[1];
    EXPECT_EQ(p.NumeroFront, 2);
    EXPECT_EQ(p.NumeroTrou, 7);
    EXPECT_EQ(p.Inclinaison, 10);
    EXPECT_EQ(p.Recul, 3);
    EXPECT_EQ(p.AngleHorizontal, 90);
    EXPECT_EQ(p.Hauteurmire, 1.5);
    // All face points lie in the plane of measure 1 (X = 0 at 90 degrees), highest first.
    EXPECT_NEAR(p.PointsFront[1].Z, 39 * std::sin(12 * M_PI / 180), 1e-12);
    EXPECT_NEAR(p.PointsFront[1].X, 0, 1e-12);
    // Equal lowest Z: the lower index (measure 2, range 38) goes to the end first.
    EXPECT_NEAR(p.PointsFront[3].Y, -38.0, 1e-12);
    EXPECT_NEAR(p.PointsFront[2].Y, -37.0, 1e-12);
    EXPECT_TRUE(p.PointsFront[4].estVide());
    // The setback adds to the horizontal range of sight 1, away from the origin; the staff height
    // comes off Z only.
    EXPECT_NEAR(p.TeteTrou.Y, -3 - 40 * std::cos(10 * M_PI / 180), 1e-12);
    EXPECT_NEAR(p.TeteTrou.Z, 40 * std::sin(10 * M_PI / 180) - 1.5, 1e-12);
    EXPECT_FALSE(p.PointsTrou[3].estVide());
    EXPECT_EQ(releve->ProfilTrous[2].NumeroFront, 0);
    EXPECT_EQ(releve->ProfilTrous[3].NumeroFront, 0);
}

TEST(CalculPointFront, MesureUniqueEtCentMesures)
{
    auto brut = std::make_unique<TProfilBrut>();
    auto p = std::make_unique<TProfil>();
    brut->MesuresProfil[1] = {20, 5, 45};
    CalculPointFront(*brut, *p);
    CalculTeteTrou(*brut, *p);
    CalculPointTrou(45, *p);
    EXPECT_TRUE(p->PointsFront[1].estVide());
    EXPECT_FALSE(p->PointsTrou[1].estVide()); // computed from the empty face point
    // Sight 1 is the head, so 100 sights fill only 99 face points.
    for (int m = 2; m <= 100; ++m)
        brut->MesuresProfil[m] = {20.0 + m * 0.01, 20.0 - m * 0.3, 45};
    CalculPointFront(*brut, *p);
    EXPECT_FALSE(p->PointsFront[99].estVide());
    EXPECT_TRUE(p->PointsFront[100].estVide());
    for (int k = 1; k < 99; ++k)
        EXPECT_GE(p->PointsFront[k].Z, p->PointsFront[k + 1].Z);
}
