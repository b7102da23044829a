#include "geometry/ReductionScan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace talvex;

namespace
{

// The points read through `reduction`, as a reader hands them over.
std::vector<Vecteur3> Gardes(ReductionScan &reduction, const std::vector<Vecteur3> &lus)
{
    ScanFace scan;
    scan.tri = &reduction;
    for (const Vecteur3 &p : lus)
        scan.ajoutePoint(p);
    return scan.points;
}

Boite Cube(double cote)
{
    Boite b;
    b.ajoute(Vecteur3{0, 0, 0});
    b.ajoute(Vecteur3{cote, cote, cote});
    return b;
}

} // namespace

// Three returns in each 5 cm cube of a 2 m block, shuffled: the first of each cube is kept and
// no other, through the table's many growths.
TEST(ReductionScan, PremierPointDeChaqueCellule)
{
    constexpr int Cote = 40;
    std::vector<Vecteur3> lus;
    for (int i = 0; i < Cote; ++i)
        for (int j = 0; j < Cote; ++j)
            for (int k = 0; k < Cote; ++k)
                for (const double decalage : {0.01, 0.025, 0.04})
                    lus.push_back({0.05 * i + decalage, 0.05 * j + 0.025, 0.05 * k + decalage});
    std::mt19937 alea(3);
    std::shuffle(lus.begin(), lus.end(), alea);

    ReductionScan reduction(std::nullopt, {Cube(2)}, 0.05);
    const std::vector<Vecteur3> gardes = Gardes(reduction, lus);
    ASSERT_EQ(gardes.size(), size_t{Cote * Cote * Cote});

    std::vector<int> premier(Cote * Cote * Cote, -1);
    for (size_t n = 0; n < lus.size(); ++n) {
        const Vecteur3 p = lus[n];
        int &c =
            premier[(static_cast<int>(p.x / 0.05) * Cote + static_cast<int>(p.y / 0.05)) * Cote +
                    static_cast<int>(p.z / 0.05)];
        if (c < 0)
            c = static_cast<int>(n);
    }
    std::vector<int> attendus;
    for (const int c : premier)
        attendus.push_back(c);
    std::sort(attendus.begin(), attendus.end());
    for (size_t n = 0; n < gardes.size(); ++n)
        EXPECT_EQ(gardes[n], lus[static_cast<size_t>(attendus[n])]) << n;
}

// A point outside every corridor is dropped; one in either of two is kept, turned into the
// survey's frame first.
TEST(ReductionScan, CorridorsEtGeoreference)
{
    Boite loin;
    loin.ajoute(Vecteur3{100, 100, 0});
    loin.ajoute(Vecteur3{101, 101, 1});
    Georeference g;
    g.est = 1000;
    g.nord = 2000;
    g.altitude = 300;
    g.definie = true;
    ReductionScan reduction(g, {Cube(1), loin}, 0.05);
    const std::vector<Vecteur3> gardes =
        Gardes(reduction, {g.site({0.5, 0.5, 0.5}), g.site({50, 50, 0.5}),
                           g.site({100.5, 100.5, 0.5}), g.site({0.51, 0.51, 0.51})});
    ASSERT_EQ(gardes.size(), 2u);
    EXPECT_NEAR(gardes[0].x, 0.5, 1e-9);
    EXPECT_NEAR(gardes[1].y, 100.5, 1e-9);
}
