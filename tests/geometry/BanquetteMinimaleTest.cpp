#include "geometry/BanquetteMinimale.h"
#include "geometry/BanquetteProfondeur.h"
#include "geometry/GeometrieTrou.h"
#include "geometry/MesuresTir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <numbers>
#include <random>
#include <utility>

using namespace talvex;

namespace
{

const double Sin10 = std::sin(10 * std::numbers::pi / 180);
const double Cos10 = std::cos(10 * std::numbers::pi / 180);
const double Sin20 = std::sin(20 * std::numbers::pi / 180);

// A profile in the plane of horizontal angle 0 (Y = 0): the instrument at X = 0, the
// rock beyond the face towards +X. Face points given as (X, Z) from the top down.
std::unique_ptr<TProfil> Profil(double teteX, int inclinaison, double longueur,
                                std::initializer_list<std::pair<double, double>> front)
{
    auto p = std::make_unique<TProfil>();
    p->NumeroFront = 1;
    p->NumeroTrou = 1;
    p->Inclinaison = inclinaison;
    p->LongueurForee = longueur;
    p->TeteTrou = {teteX, 0, 10};
    int k = 1;
    for (auto [x, z] : front)
        p->PointsFront[k++] = {x, 0, z};
    CalculPointTrou(0, *p);
    return p;
}

std::unique_ptr<TProfil> FrontVertical(double teteX, int inclinaison, double longueur)
{
    return Profil(teteX, inclinaison, longueur,
                  {{10, 10}, {10, 8}, {10, 6}, {10, 4}, {10, 2}, {10, 0}});
}

} // namespace

TEST(BanquetteMinimale, CasExacts)
{
    struct Cas {
        const char *nom;
        std::unique_ptr<TProfil> profil;
        double bourrage;
        double banquette;
        double profondeur;
    };
    // Face leaning back from (12, 10) to (10, 0): nearest at the crest for the head,
    // at depth 3 the foot falls inside the segment: distance |(2, -3) x (-2, -10)| / |(-2, -10)|.
    Cas cas[] = {
        {"vertical parallel to a vertical face", FrontVertical(14, 0, 10), 0, 4, 0},
        {"same, below the stemming", FrontVertical(14, 0, 10), 2.5, 4, 2.5},
        {"inclined converging: minimum at the bottom", FrontVertical(14, 10, 10), 0, 4 - 10 * Sin10,
         10},
        {"stemming takes the top minimum", Profil(14, 0, 10, {{12, 10}, {10, 0}}), 3,
         26 / std::sqrt(104.0), 3},
        {"no stemming: top minimum", Profil(14, 0, 10, {{12, 10}, {10, 0}}), 0, 2, 0},
    };
    for (const Cas &c : cas) {
        const auto m = CalculBanquetteMinimale(*c.profil, c.bourrage);
        ASSERT_TRUE(m) << c.nom;
        EXPECT_FALSE(m->horsMassif) << c.nom;
        EXPECT_NEAR(m->banquette, c.banquette, 1e-12) << c.nom;
        EXPECT_NEAR(m->profondeur, c.profondeur, 1e-12) << c.nom;
    }
}

// Face leaning towards the hole (x = 8 + 0.2 (10 - z)) measured at z = 10, 7, 4, 1; the
// hole bottom (depth 7.5) lies between the levels 4 and 1: the level burdens miss it.
TEST(BanquetteMinimale, FondEntreDeuxNiveauxMesures)
{
    auto p = Profil(14, 10, 7.5, {{8, 10}, {8.6, 7}, {9.2, 4}, {9.8, 1}});
    const double xFond = 14 - 7.5 * Sin10;
    const double zFond = 10 - 7.5 * Cos10;
    const double attendu = (xFond - 8 - 0.2 * (10 - zFond)) / std::sqrt(1.04);
    const auto m = CalculBanquetteMinimale(*p, 0);
    ASSERT_TRUE(m);
    EXPECT_NEAR(m->banquette, attendu, 1e-12);
    EXPECT_NEAR(m->profondeur, 7.5, 1e-12);
    for (int niveau = 1; niveau <= 3; ++niveau) {
        ASSERT_LE(ProfondeurTrou(*p, p->PointsTrou[niveau]), 7.5) << niveau;
        EXPECT_LT(m->banquette, BanquetteNiveau(*p, niveau) - 0.3) << niveau;
    }
    EXPECT_NEAR(*BanquetteProfondeur(*p, 7.5), attendu, 1e-12);
}

TEST(BanquetteMinimale, HorsDuMassif)
{
    struct Cas {
        const char *nom;
        double teteX;
        double longueur;
        double bourrage;
        double profondeur;
    };
    Cas cas[] = {
        {"crosses the face", 12, 10, 0, 2 / Sin20},
        {"stemming below the crossing: starts in front", 12, 10, 7, 7},
        // Below the toe the nearest face point is the toe itself.
        {"passes in front of the toe in the subdrilling", 14, 13, 0, 4 / Sin20},
    };
    for (const Cas &c : cas) {
        auto p = FrontVertical(c.teteX, 20, c.longueur);
        const auto m = CalculBanquetteMinimale(*p, c.bourrage);
        ASSERT_TRUE(m) << c.nom;
        EXPECT_TRUE(m->horsMassif) << c.nom;
        EXPECT_EQ(m->banquette, 0) << c.nom;
        EXPECT_NEAR(m->profondeur, c.profondeur, 1e-9) << c.nom;
        EXPECT_LT(*BanquetteProfondeur(*p, c.longueur), 0) << c.nom;
    }
    // A hole touching the face at one point counts as out of the rock there.
    auto touche = Profil(14, 0, 10, {{10, 10}, {14, 5}, {10, 0}});
    const auto m = CalculBanquetteMinimale(*touche, 0);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->horsMassif);
    EXPECT_NEAR(m->profondeur, 5, 1e-12);
}

TEST(BanquetteMinimale, SansMinimum)
{
    EXPECT_FALSE(CalculBanquetteMinimale(*Profil(14, 0, 10, {{10, 10}}), 0));
    EXPECT_FALSE(BanquetteProfondeur(*Profil(14, 0, 10, {{10, 10}}), 1));
    EXPECT_FALSE(CalculBanquetteMinimale(*FrontVertical(14, 0, 0), 0));
    EXPECT_FALSE(CalculBanquetteMinimale(*FrontVertical(14, 0, 10), 10));
}

// Irregular faces, in the plane and slightly off it, against a fine sampling of the
// burden along the hole: the exact results must bound what the samples see.
TEST(BanquetteMinimale, AccordAvecEchantillonnage)
{
    std::mt19937 alea(12345);
    std::uniform_real_distribution<double> u(-1, 1);
    int horsMassif = 0;
    for (int essai = 0; essai < 300; ++essai) {
        auto p = std::make_unique<TProfil>();
        p->Inclinaison = 5 * static_cast<int>(3 + 3 * u(alea));
        p->AngleHorizontal = 40 * u(alea);
        p->LongueurForee = 11 + 3 * u(alea);
        const double a = p->AngleHorizontal * std::numbers::pi / 180;
        const double decalage = essai % 2 ? 0.3 * u(alea) : 0; // off the profile's plane
        auto place = [&](double d, double z) {
            return TPoint{d * std::cos(a) + decalage * std::sin(a),
                          -d * std::sin(a) + decalage * std::cos(a), z};
        };
        p->TeteTrou = place(33 + 1.5 * u(alea), 10);
        for (int k = 1; k <= 12; ++k)
            p->PointsFront[k] = place(30 + 1.5 * u(alea) - 0.1 * k, 10.5 - k + 0.3 * u(alea));
        const double bourrage = 2 + u(alea);
        const auto m = CalculBanquetteMinimale(*p, bourrage);
        ASSERT_TRUE(m);
        double minEchantillon = 1e9;
        double premierDevant = -1;
        const int pas = 5000;
        for (int i = 0; i <= pas; ++i) {
            const double t = bourrage + (p->LongueurForee - bourrage) * i / pas;
            const double b = *BanquetteProfondeur(*p, t);
            minEchantillon = std::min(minEchantillon, b);
            if (b <= 0 && premierDevant < 0)
                premierDevant = t;
        }
        if (premierDevant >= 0) {
            ASSERT_TRUE(m->horsMassif) << essai;
            EXPECT_LE(m->profondeur, premierDevant + 1e-9) << essai;
        }
        if (m->horsMassif) {
            ++horsMassif;
            const double auPoint = std::min(*BanquetteProfondeur(*p, m->profondeur),
                                            *BanquetteProfondeur(*p, m->profondeur + 1e-7));
            EXPECT_LE(auPoint, 1e-6) << essai;
        } else {
            EXPECT_LE(m->banquette, minEchantillon + 1e-12) << essai;
            EXPECT_GE(m->banquette, minEchantillon - 2e-3) << essai;
            EXPECT_NEAR(*BanquetteProfondeur(*p, m->profondeur), m->banquette, 1e-9) << essai;
        }
    }
    // Both kinds of hole occur, or the comparison proves little.
    EXPECT_GT(horsMassif, 30);
    EXPECT_LT(horsMassif, 270);
}
