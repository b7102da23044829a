#include "scene3d/MaillageReduit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace talvex;

namespace
{

// A gently waved face 60 x 30 m in squares of `pas`, two triangles each, striped in the
// three bands.
std::vector<Triangle3D> Face(int colonnes, int rangs, double pas)
{
    auto p = [pas](int i, int j) {
        return Vecteur3{30 + 0.5 * std::sin(i * pas * 0.3), i * pas, j * pas};
    };
    const Couleur bandes[] = {clRed, clGreen, clBlue};
    std::vector<Triangle3D> t;
    for (int i = 0; i < colonnes; ++i)
        for (int j = 0; j < rangs; ++j) {
            const Couleur c = bandes[(i * 3) / colonnes];
            t.push_back({p(i, j), p(i + 1, j), p(i + 1, j + 1), c, 3});
            t.push_back({p(i, j), p(i + 1, j + 1), p(i, j + 1), c, 3});
        }
    return t;
}

} // namespace

// 180 000 triangles brought under 20 000: the surface keeps its area and its three bands.
TEST(MaillageReduit, GrandeFaceReduite)
{
    const std::vector<Triangle3D> face = Face(600, 150, 0.1);
    const std::vector<Triangle3D> reduite = MaillageReduit(face, 20000);
    EXPECT_LE(reduite.size(), 20000u);
    EXPECT_GT(reduite.size(), 5000u);
    EXPECT_NEAR(AireTriangles(reduite), AireTriangles(face), 0.03 * AireTriangles(face));
    std::set<Couleur> couleurs;
    for (const Triangle3D &t : reduite)
        couleurs.insert(t.couleur);
    EXPECT_EQ(couleurs, (std::set<Couleur>{clRed, clGreen, clBlue}));
}

// A face already small enough, or a request of none, comes back as it was.
TEST(MaillageReduit, PetiteFaceInchangee)
{
    const std::vector<Triangle3D> face = Face(10, 10, 1);
    EXPECT_EQ(MaillageReduit(face, 1000).size(), face.size());
    EXPECT_EQ(MaillageReduit(face, 0).size(), face.size());
}

// Asked to stop, the reduction gives up rather than hand back a part of its work; left to run,
// the flag changes nothing.
TEST(MaillageReduit, Interrompue)
{
    const std::vector<Triangle3D> face = Face(600, 150, 0.1);
    std::atomic<bool> arret = true;
    EXPECT_THROW(MaillageReduit(face, 20000, &arret), ReductionInterrompue);
    arret = false;
    EXPECT_EQ(MaillageReduit(face, 20000, &arret).size(), MaillageReduit(face, 20000).size());
}
