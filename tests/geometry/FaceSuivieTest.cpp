#include "geometry/FaceSuivie.h"
#include "geometry/BanquetteMinimale3D.h"
#include "geometry/DistanceFace.h"
#include "geometry/GeometrieTrou.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>

using namespace talvex;

namespace
{

// Six profiles 3 degrees apart before a face leaning back 1 in 4, every face point moved at
// random by up to 0.6 m: its nearest triangle changes from one point to the next.
std::unique_ptr<TReleve> FaceRugueuse(std::mt19937 &alea)
{
    std::uniform_real_distribution<double> u(-1, 1);
    auto r = std::make_unique<TReleve>();
    for (int i = 1; i <= 6; ++i) {
        TProfil &p = r->ProfilTrous[i];
        p.NumeroFront = 1;
        p.NumeroTrou = i;
        const double h = 3.0 * i * std::numbers::pi / 180;
        for (int k = 1; k <= 15; ++k) {
            const double d = 30 - 0.25 * (k - 1) + 0.6 * u(alea);
            p.PointsFront[k] = {d * std::cos(h), -d * std::sin(h), 14.0 - k};
        }
    }
    return r;
}

} // namespace

// The hole's searches, shortened by the neighbour and by what the caller needs to know, give
// the plain searches' figures to the bit: holes from 0.5 to 6 m off the face walked down half a
// metre at a time, keeping their largest burden and deviation from B as the design does, and
// their charged part's least burden against B.
TEST(FaceSuivie, CommeLesRecherchesCompletes)
{
    std::mt19937 alea(5);
    const auto r = FaceRugueuse(alea);
    const SurfaceFront surface = SurfaceDuFront(*r, 1);
    std::uniform_real_distribution<double> u(0, 1);
    FaceSuivie face(surface);
    for (int trou = 0; trou < 60; ++trou) {
        const double h = (3 + 12 * u(alea)) * std::numbers::pi / 180;
        const double d = 30.5 + 5.5 * u(alea);
        const Vecteur3 haut{d * std::cos(h), -d * std::sin(h), 12};
        // Towards the face, at up to twice its lean.
        const Vecteur3 bas =
            haut + Vecteur3{-6 * u(alea) * std::cos(h), 6 * u(alea) * std::sin(h), -12};
        const double banquette = 0.5 + 5 * u(alea);
        double plus = 0;
        double plusExact = 0;
        double ecart = 0;
        double ecartExact = 0;
        for (int k = 0; k <= 24; ++k) {
            const Vecteur3 p = haut + (k / 24.0) * (bas - haut);
            const double exacte = DistanceALaFace(p, surface);
            plus = face.distanceAuMoins(p, plus);
            plusExact = std::max(plusExact, exacte);
            ecart = face.ecartAuMoins(p, banquette, ecart);
            ecartExact = std::max(ecartExact, std::abs(exacte - banquette));
            ASSERT_EQ(plus, plusExact) << trou << " " << k;
            ASSERT_EQ(ecart, ecartExact) << trou << " " << k;
        }
        const TraceTrou partie{{haut, bas}, {0, std::sqrt(Norme2(bas - haut))}};
        const auto complete = CalculBanquetteMinimale3D(partie, surface);
        const auto suivie = face.minimum(partie, banquette);
        ASSERT_TRUE(complete && suivie);
        ASSERT_EQ(suivie->sortieMassif, complete->sortieMassif) << trou;
        if (suivie->triangle < 0 && !suivie->sortieMassif) {
            // Only known to be enough.
            ASSERT_EQ(suivie->banquette, banquette) << trou;
            ASSERT_GE(complete->banquette, banquette) << trou;
        } else {
            ASSERT_EQ(suivie->banquette, complete->banquette) << trou;
            ASSERT_EQ(suivie->profondeur, complete->profondeur) << trou;
        }
    }
}
