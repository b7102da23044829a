#include "scene3d/ArbreFace3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace talvex;

namespace
{

// A wavy face standing across X = 30, with folds deep enough that a slanting ray can cross it
// more than once: the tree must give the nearest crossing, not the first box's.
std::shared_ptr<const Scene3D> FaceOndulee(int colonnes, int rangees)
{
    auto s = std::make_shared<Scene3D>();
    auto point = [&](int i, int j) {
        const double y = -15 + 30.0 * i / colonnes;
        const double z = 12.0 * j / rangees;
        return Vecteur3{30 + 1.5 * std::sin(y) * std::cos(0.7 * z), y, z};
    };
    for (int i = 0; i < colonnes; ++i)
        for (int j = 0; j < rangees; ++j) {
            const double d = i + 0.01 * j;
            s->triangles.push_back({point(i, j), point(i + 1, j), point(i + 1, j + 1), clRed, d});
            s->triangles.push_back({point(i, j), point(i + 1, j + 1), point(i, j + 1), clRed, -d});
        }
    return s;
}

std::optional<ToucheFace3D> ParTous(const Scene3D &s, const Rayon3D &r)
{
    std::optional<ToucheFace3D> t;
    for (size_t i = 0; i < s.triangles.size(); ++i)
        if (const auto d = IntersectionRayon(r, s.triangles[i]); d && (!t || *d < t->distance))
            t = ToucheFace3D{*d, i};
    return t;
}

Vecteur3 Unitaire(Vecteur3 v)
{
    return (1 / std::sqrt(Norme2(v))) * v;
}

void MemeReponse(const ArbreFace3D &arbre, const Rayon3D &r)
{
    const auto attendu = ParTous(arbre.scene(), r);
    const auto trouve = arbre.premiere(r);
    ASSERT_EQ(trouve.has_value(), attendu.has_value());
    if (attendu) {
        EXPECT_EQ(trouve->triangle, attendu->triangle);
        EXPECT_EQ(trouve->distance, attendu->distance);
    }
}

} // namespace

// Random rays from the instrument's side, from behind the face and grazing along it, hitting
// or missing: the tree answers as the pass over every triangle does.
TEST(ArbreFace3D, CommeLaRechercheParTous)
{
    const ArbreFace3D arbre(FaceOndulee(80, 30));
    std::mt19937 alea(33);
    std::uniform_real_distribution<double> u(-1, 1);
    int touches = 0;
    for (int k = 0; k < 3000; ++k) {
        const Vecteur3 origine{k % 3 == 2 ? 45 + 10 * u(alea) : 10 * u(alea), 20 * u(alea),
                               6 + 10 * u(alea)};
        const Vecteur3 vers{30 + 3 * u(alea), 18 * u(alea), 6 + 8 * u(alea)};
        const Rayon3D r{origine, Unitaire(vers - origine)};
        MemeReponse(arbre, r);
        touches += ParTous(arbre.scene(), r).has_value();
    }
    // Both sides of the comparison are exercised.
    EXPECT_GT(touches, 1000);
    EXPECT_LT(touches, 3000);
}

// Rays along the axes (a zero direction component) and through the shared edges of triangles.
TEST(ArbreFace3D, RayonsParallelesAuxAxesEtAretes)
{
    const ArbreFace3D arbre(FaceOndulee(30, 12));
    for (const Rayon3D &r : {Rayon3D{{0, 0.3, 5}, {1, 0, 0}}, Rayon3D{{60, -2.2, 7.1}, {-1, 0, 0}},
                             Rayon3D{{0, 0, 6}, {1, 0, 0}}, Rayon3D{{30, -20, 3}, {0, 1, 0}},
                             Rayon3D{{30.2, 4, 20}, {0, 0, -1}}, Rayon3D{{0, 0, 5}, {-1, 0, 0}}})
        MemeReponse(arbre, r);
    EXPECT_FALSE(ArbreFace3D(std::make_shared<Scene3D>()).premiere({{0, 0, 0}, {1, 0, 0}}));
}
