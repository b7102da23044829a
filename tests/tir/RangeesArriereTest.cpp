#include "tir/RangeesArriere.h"
#include "format/ErreurConversion.h"

#include <gtest/gtest.h>

using namespace talvex;

namespace
{

// A straight front at X = 30 looking along horizontal angle 0 (away from the station is +X):
// holes 3.5 m apart, numbered 1 to 3, 10 m high, 4 m spacing.
std::vector<TrouTir> FrontDroit()
{
    std::vector<TrouTir> front;
    const int inclinaisons[] = {10, 15, 20};
    for (int i = 0; i < 3; ++i) {
        TrouTir t;
        t.indexProfil = i + 1;
        t.numeroFront = 1;
        t.position = i + 1;
        t.numeroTrou = i + 1;
        t.amorce = i;
        t.tete = {30, -3.5 * i, 12};
        t.inclinaison = inclinaisons[i];
        t.longueurForee = 12 + i;
        t.espacement = 4;
        t.hauteurFront = 10;
        front.push_back(t);
    }
    return front;
}

struct Attendu {
    int rangee, position, numero;
    double x, y;
    int inclinaison;
    double longueur, amorce;
};

void Compare(const std::vector<TrouTir> &trous, const std::vector<Attendu> &attendus)
{
    ASSERT_EQ(trous.size(), attendus.size());
    for (std::size_t i = 0; i < trous.size(); ++i) {
        const TrouTir &t = trous[i];
        const Attendu &a = attendus[i];
        EXPECT_EQ(t.rangee, a.rangee) << i;
        EXPECT_EQ(t.position, a.position) << i;
        EXPECT_EQ(t.numeroTrou, a.numero) << i;
        EXPECT_NEAR(t.tete.X, a.x, 1e-12) << i;
        EXPECT_NEAR(t.tete.Y, a.y, 1e-12) << i;
        EXPECT_EQ(t.tete.Z, 12) << i;
        EXPECT_EQ(t.inclinaison, a.inclinaison) << i;
        EXPECT_DOUBLE_EQ(t.longueurForee, a.longueur) << i;
        EXPECT_DOUBLE_EQ(t.amorce, a.amorce) << i;
        EXPECT_NEAR(t.angleHorizontal, 0, 1e-12) << i;
        EXPECT_DOUBLE_EQ(*t.banquette, 3) << i;
        EXPECT_DOUBLE_EQ(*t.volume, 3 * 4 * 10) << i;
    }
}

} // namespace

// Square: rows at 33 and 36 m, each hole behind its own, as drilled, numbered 4 to 9.
TEST(RangeesArriere, MailleCarree)
{
    Compare(RangeesArriere(FrontDroit(), {3, 3, true}), {{2, 1, 4, 33, 0, 10, 12, 0},
                                                         {2, 2, 5, 33, -3.5, 15, 13, 1},
                                                         {2, 3, 6, 33, -7, 20, 14, 2},
                                                         {3, 1, 7, 36, 0, 10, 12, 0},
                                                         {3, 2, 8, 36, -3.5, 15, 13, 1},
                                                         {3, 3, 9, 36, -7, 20, 14, 2}});
}

// Staggered: row 2 between the front holes (12.5° rounds to 12, half to even), row 3 square.
TEST(RangeesArriere, MailleQuinconce)
{
    Compare(RangeesArriere(FrontDroit(), {3, 3, false}), {{2, 1, 4, 33, -1.75, 12, 12.5, 0.5},
                                                          {2, 2, 5, 33, -5.25, 18, 13.5, 1.5},
                                                          {3, 1, 6, 36, 0, 10, 12, 0},
                                                          {3, 2, 7, 36, -3.5, 15, 13, 1},
                                                          {3, 3, 8, 36, -7, 20, 14, 2}});
    EXPECT_TRUE(RangeesArriere(FrontDroit(), {1, 3, false}).empty());
}

// Two holes a quarter turn apart, at (30, 0) looking along 0° and (0, -30) looking along 90°:
// the hole between them stands at their mid-point (15, -15) moved 3 m along 45°.
TEST(RangeesArriere, DirectionMoyenne)
{
    std::vector<TrouTir> front = FrontDroit();
    front.resize(2);
    front[1].tete = {0, -30, 12};
    front[1].angleHorizontal = 90;
    const std::vector<TrouTir> r = RangeesArriere(front, {2, 3, false});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(r[0].tete.X, 15 + 3 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(r[0].tete.Y, -15 - 3 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(r[0].angleHorizontal, 45, 1e-12);
}

// Rows without a burden between them cannot be placed: said with the parameter to give.
TEST(RangeesArriere, SansBanquetteEntreRangees)
{
    ParametresTir p;
    p.rangees = 2;
    EXPECT_THROW(MailleRangeesDe(p), ErreurConversion);
    p.banquettePrevue = 3.5;
    EXPECT_DOUBLE_EQ(MailleRangeesDe(p).banquette, 3.5);
    p.banquetteRangees = 3;
    EXPECT_DOUBLE_EQ(MailleRangeesDe(p).banquette, 3);
    EXPECT_FALSE(MailleRangeesDe(p).carree);
}
