#include "geometry/EspacementMedian.h"

#include <gtest/gtest.h>

using namespace talvex;

namespace
{

// A vertical face along X sampled every `pas`, each point `fois` times over, at site
// coordinates.
std::vector<Vecteur3> Face(int colonnes, int lignes, double pas, int fois = 1)
{
    std::vector<Vecteur3> points;
    for (int j = 0; j < lignes; ++j)
        for (int i = 0; i < colonnes; ++i)
            for (int k = 0; k < fois; ++k)
                points.push_back({512300 + pas * i, 6710250, 180 + pas * j});
    return points;
}

} // namespace

TEST(EspacementMedian, PasDeLaGrille)
{
    struct Cas {
        const char *nom;
        std::vector<Vecteur3> points;
        double attendu;
    };
    std::vector<Vecteur3> avecIsole = Face(40, 30, 0.05);
    avecIsole.push_back({513000, 6711000, 400}); // a stray return far off
    const Cas cas[] = {
        {"grille de 5 cm", Face(40, 30, 0.05), 0.05},
        {"chaque point deux fois", Face(40, 30, 0.05, 2), 0.05},
        {"un point isolé loin", avecIsole, 0.05},
        {"une seule ligne", Face(50, 1, 0.5), 0.5},
        // More points than the sample: every 4th is asked, all are neighbours.
        {"échantillon", Face(600, 500, 0.1), 0.1},
    };
    for (const Cas &c : cas) {
        const std::optional<double> e = EspacementMedian(c.points);
        ASSERT_TRUE(e) << c.nom;
        EXPECT_NEAR(*e, c.attendu, 1e-6) << c.nom;
    }
}

TEST(EspacementMedian, SansDeuxPointsDistincts)
{
    EXPECT_FALSE(EspacementMedian({}));
    EXPECT_FALSE(EspacementMedian({{1, 2, 3}}));
    EXPECT_FALSE(EspacementMedian({{1, 2, 3}, {1, 2, 3}}));
}
