#include "geometry/BorneTangente.h"
#include "geometry/ControleBanquettes.h"
#include "geometry/GeometrieTrou.h"
#include "geometry/PointTrianglePlusProche.h"
#include "geometry/SegmentTrianglePlusProches.h"
#include "geometry/TriangulationBande.h"
#include "geometry/TriangulationScan.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>

using namespace talvex;

namespace
{

double Rad(double degres)
{
    return degres * std::numbers::pi / 180;
}

// An oblique planar face X - 0.3 Y - 0.27 Z = 27.3 (n . p = c), seen by five profiles 5
// degrees apart: its face lines lean back as the bench does, and cut each profile's plane
// at a slant, so the plane's normal lies out of every profile's plane. Holes 3.5 m behind
// the crest, inclined 5 degrees: they draw away from the face downwards.
const Vecteur3 Normale{1, -0.3, -0.27};
const double Constante = 27.3;
const double Stemming = 2;

double DistancePlan(Vecteur3 p)
{
    return (Scalaire(Normale, p) - Constante) / std::sqrt(Norme2(Normale));
}

std::unique_ptr<TReleve> FacePlane()
{
    auto r = std::make_unique<TReleve>();
    for (int i = 1; i <= 5; ++i) {
        TProfil &p = r->ProfilTrous[i];
        p.NumeroFront = 1;
        p.NumeroTrou = i;
        p.Inclinaison = 5;
        p.LongueurForee = 12;
        p.AngleHorizontal = -15 + 5 * i;
        const double h = Rad(p.AngleHorizontal);
        // d (cos H + 0.3 sin H) - 0.27 z = c in the plane of H.
        auto place = [h](double z, double recul) {
            const double d = (Constante + 0.27 * z) / (std::cos(h) + 0.3 * std::sin(h)) + recul;
            return TPoint{d * std::cos(h), -d * std::sin(h), z};
        };
        p.TeteTrou = place(10, 3.5);
        for (int k = 1; k <= 13; ++k)
            p.PointsFront[k] = place(11.0 - k, 0);
        CalculPointTrou(p.AngleHorizontal, p);
    }
    return r;
}

Vecteur3 Axe(const TProfil &p)
{
    const double i = Rad(p.Inclinaison);
    const double a = Rad(p.AngleHorizontal);
    return {-std::sin(i) * std::cos(a), std::sin(i) * std::sin(a), -std::cos(i)};
}

// A track of stations every metre down to 12 m with the given inclination and azimuth.
ForageMesure Droit(const TProfil &p, double inclinaison, double azimut)
{
    ForageMesure f{p.NumeroFront, p.NumeroTrou, {}};
    for (int k = 0; k <= 12; ++k)
        f.stations.push_back({static_cast<double>(k), inclinaison, azimut});
    return f;
}

} // namespace

TEST(Banquette3D, FacePlaneVueDeBiais)
{
    const auto r = FacePlane();
    const auto lignes = ControleReleve(ContexteTir(*r), {3, Stemming});
    ASSERT_EQ(lignes.size(), 5u);
    for (int i = 2; i <= 4; ++i) {
        const TProfil &p = r->ProfilTrous[i];
        const LigneControle &l = lignes[static_cast<size_t>(i - 1)];
        const Vecteur3 haut = VersVecteur(p.TeteTrou) + Stemming * Axe(p);
        ASSERT_TRUE(l.minimum3D && l.minimum) << i;
        EXPECT_FALSE(l.foreMesure);
        EXPECT_FALSE(l.minimum3D->sortieMassif);
        EXPECT_NEAR(l.minimum3D->banquette, DistancePlan(haut), 1e-9) << i;
        EXPECT_NEAR(l.minimum3D->profondeur, Stemming, 1e-9) << i;
        EXPECT_NEAR(DistancePlan(l.minimum3D->pointFace), 0, 1e-9) << i;
        EXPECT_LT(l.minimum3D->banquette, l.minimum->banquette - 0.05) << i;
    }
}

TEST(Banquette3D, ForagesMesures)
{
    const auto r = FacePlane();
    const TProfil &p = r->ProfilTrous[3];
    const auto prevu = ControleFront(ContexteTir(*r), 1, {3, Stemming})[2];

    // Drilled exactly as designed: the designed figures.
    Forages commePrevu{{Droit(p, p.Inclinaison, p.AngleHorizontal + 180)}};
    const auto mesure = ControleFront(ContexteTir(*r, {}, commePrevu), 1, {3, Stemming})[2];
    EXPECT_TRUE(mesure.foreMesure);
    EXPECT_NEAR(mesure.minimum3D->banquette, prevu.minimum3D->banquette, 1e-9);
    EXPECT_NEAR(mesure.minimum3D->profondeur, prevu.minimum3D->profondeur, 1e-9);

    // Straight but inclined 22 degrees, more than the face leans, and turned 10 degrees:
    // nearest at the bottom, the plane distance of head + 12 t.
    Forages devie{{Droit(p, 22, p.AngleHorizontal + 190)}};
    const auto d = ControleFront(ContexteTir(*r, {}, devie), 1, {3, Stemming})[2];
    const Vecteur3 t{std::sin(Rad(22)) * std::cos(Rad(p.AngleHorizontal + 190)),
                     -std::sin(Rad(22)) * std::sin(Rad(p.AngleHorizontal + 190)),
                     -std::cos(Rad(22))};
    ASSERT_TRUE(d.minimum3D);
    EXPECT_NEAR(d.minimum3D->banquette, DistancePlan(VersVecteur(p.TeteTrou) + 12 * t), 1e-9);
    EXPECT_NEAR(d.minimum3D->profondeur, 12, 1e-9);
    EXPECT_EQ(d.etat, EtatBanquette::BanquetteFaible);
}

// A track building up its inclination 8 degrees a metre towards the face: a circular arc,
// which the minimum-curvature method follows exactly through its stations. It crosses the
// face, so the hole is out of the rock from the first crossing on.
TEST(Banquette3D, ForageQuiSeCourbeVersLeFront)
{
    const auto r = FacePlane();
    const TProfil &p = r->ProfilTrous[3];
    const double azimut = p.AngleHorizontal + 180;
    ForageMesure f{1, 3, {}};
    for (int k = 0; k <= 12; ++k)
        f.stations.push_back({static_cast<double>(k), 5.0 + 8 * k, azimut});
    const Vecteur3 horizontal{std::cos(Rad(azimut)), -std::sin(Rad(azimut)), 0};
    const double courbure = Rad(8);
    auto arc = [&](double s) {
        const double i0 = Rad(5);
        const double i = i0 + courbure * s;
        return VersVecteur(p.TeteTrou) + ((std::cos(i0) - std::cos(i)) / courbure) * horizontal +
               Vecteur3{0, 0, -(std::sin(i) - std::sin(i0)) / courbure};
    };
    const TraceTrou trace = TraceDuTrou(p, &f);
    ASSERT_EQ(trace.points.size(), 13u);
    for (size_t k = 0; k < trace.points.size(); ++k)
        EXPECT_NEAR(std::sqrt(Norme2(trace.points[k] - arc(static_cast<double>(k)))), 0, 1e-9);

    const auto l = ControleFront(ContexteTir(*r, {}, Forages{{f}}), 1, {3, Stemming})[2];
    ASSERT_TRUE(l.minimum3D && l.minimum3D->sortieMassif);
    EXPECT_EQ(l.etat, EtatBanquette::HorsMassif);
    EXPECT_EQ(l.minimum3D->banquette, 0);
    // The first crossing: where the arc's plane distance changes sign (bisection), to within
    // the chords' gap from the arc.
    double haut = Stemming;
    double bas = 12;
    for (int k = 0; k < 60; ++k)
        (DistancePlan(arc((haut + bas) / 2)) > 0 ? haut : bas) = (haut + bas) / 2;
    EXPECT_NEAR(*l.minimum3D->sortieMassif, haut, 0.1);
    EXPECT_NEAR(DistancePlan(l.minimum3D->pointFace), 0, 1e-9);
}

TEST(Banquette3D, TriangulationGloutonne)
{
    // Two lines held one after the other, as a front holds them; corners as indices.
    auto bande = [](std::vector<Vecteur3> p, const std::vector<Vecteur3> &q) {
        const int n = static_cast<int>(p.size());
        p.insert(p.end(), q.begin(), q.end());
        std::vector<SommetsTriangle> t;
        TriangulationBande(p, 0, n, static_cast<int>(q.size()), t);
        return t;
    };
    // |p2 - q1| = sqrt 2 > |p1 - q2| = sqrt 1.04: advance on q first; then on p
    // (sqrt 1.64 < sqrt 5); then on q (sqrt 4.24 > sqrt 2); q used up: fan from q3.
    // p is 0 1 2, q is 3 4 5.
    const std::vector<Vecteur3> q{{1, 0, 2}, {1, 0, 1.8}, {1, 0, 0}};
    const auto t = bande({{0, 0, 2}, {0, 0, 1}, {0, 0, 0}}, q);
    const int attendus[4][3] = {{0, 3, 4}, {0, 1, 4}, {1, 4, 5}, {1, 2, 5}};
    ASSERT_EQ(t.size(), 4u);
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ((std::array{t[k].a, t[k].b, t[k].c}),
                  (std::array{attendus[k][0], attendus[k][1], attendus[k][2]}))
            << k;

    // A tie advances on p; a line of one point makes a fan.
    const auto egal = bande({{0, 0, 1}, {0, 0, 0}}, {{1, 0, 1}, {1, 0, 0}});
    ASSERT_EQ(egal.size(), 2u);
    EXPECT_EQ(egal[0].b, 1);
    EXPECT_EQ(bande({{0, 0, 1}}, q).size(), 2u);

    // Indices count from the strip's first point among the front's.
    std::vector<Vecteur3> decales(7);
    decales.insert(decales.end(), {{0, 0, 1}, {0, 0, 0}, {1, 0, 1}, {1, 0, 0}});
    std::vector<SommetsTriangle> d;
    TriangulationBande(decales, 7, 2, 2, d);
    EXPECT_EQ((std::array{d[0].a, d[0].b, d[0].c}), (std::array{7, 8, 9}));
}

// Random rough fronts and wobbly tracks: the search with its tree of boxes against every
// segment-triangle pair, and against the charged part sampled every centimetre.
TEST(Banquette3D, FrontsIrreguliersContreEchantillonnage)
{
    std::mt19937 alea(11);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int essai = 0; essai < 12; ++essai) {
        auto r = std::make_unique<TReleve>();
        Forages forages;
        for (int i = 1; i <= 4; ++i) {
            TProfil &p = r->ProfilTrous[i];
            p.NumeroFront = 1;
            p.NumeroTrou = i;
            p.Inclinaison = 10;
            p.LongueurForee = 11;
            p.AngleHorizontal = 4.0 * i;
            const double h = Rad(p.AngleHorizontal);
            auto place = [h](double d, double z) {
                return TPoint{d * std::cos(h), -d * std::sin(h), z};
            };
            p.TeteTrou = place(33 + 1.5 * u(alea), 10);
            for (int k = 1; k <= 12; ++k)
                p.PointsFront[k] = place(30 + 0.2 * (10 - k) + 0.8 * u(alea), 11.0 - k);
            CalculPointTrou(p.AngleHorizontal, p);
            if (i % 2 == 0) {
                ForageMesure f{1, i, {}};
                for (int k = 0; k < 6; ++k)
                    f.stations.push_back(
                        {2.0 * k, 10 + 6 * u(alea), p.AngleHorizontal + 180 + 20 * u(alea)});
                forages.trous.push_back(f);
            }
        }
        const std::vector<TriangleFace> triangles = SurfaceDuFront(*r, 1).triangles();
        const auto lignes = ControleFront(ContexteTir(*r, {}, forages), 1, {3, 1});
        for (const LigneControle &l : lignes) {
            const TProfil &p = r->ProfilTrous[l.indexProfil];
            const TraceTrou partie = PartieChargee(p, forages.du(p), 1);
            ASSERT_TRUE(l.minimum3D);
            // Every pair, in depth order; the first meeting or the least distance. A charged
            // part whose top stands in the air is out of the rock from its top: the horizontal
            // ray from the instrument's vertical meets the face beyond it, every triangle tried.
            double exact2 = INFINITY;
            std::optional<double> sortie;
            const Vecteur3 haut = partie.points.front();
            const double rayon = std::hypot(haut.x, haut.y);
            const Vecteur3 axe{0, 0, haut.z};
            const Vecteur3 loin{haut.x * 200 / rayon, haut.y * 200 / rayon, haut.z};
            double face = INFINITY;
            for (const TriangleFace &t : triangles)
                if (const auto c = SegmentTrianglePlusProches(axe, loin, t); c.distance2 <= 1e-18)
                    face = std::min(face, c.s * 200);
            if (std::isfinite(face) && face > rayon)
                sortie = partie.profondeurs.front();

            for (size_t k = 0; k + 1 < partie.points.size() && !sortie; ++k)
                for (const TriangleFace &t : triangles) {
                    const auto c =
                        SegmentTrianglePlusProches(partie.points[k], partie.points[k + 1], t);
                    exact2 = std::min(exact2, c.distance2);
                    if (c.distance2 == 0) {
                        const double pr = partie.profondeurs[k] +
                                          c.s * (partie.profondeurs[k + 1] - partie.profondeurs[k]);
                        sortie = sortie ? std::min(*sortie, pr) : pr;
                    }
                }
            EXPECT_EQ(l.minimum3D->sortieMassif.has_value(), sortie.has_value());
            if (sortie) {
                EXPECT_NEAR(*l.minimum3D->sortieMassif, *sortie, 1e-12);
                continue;
            }
            EXPECT_NEAR(l.minimum3D->banquette, std::sqrt(exact2), 1e-12);
            double echantillon = INFINITY;
            for (size_t k = 0; k + 1 < partie.points.size(); ++k)
                for (double s = 0; s <= 1;
                     s += 0.01 / std::sqrt(Norme2(partie.points[k + 1] - partie.points[k]))) {
                    const Vecteur3 x =
                        partie.points[k] + s * (partie.points[k + 1] - partie.points[k]);
                    for (const TriangleFace &t : triangles)
                        echantillon =
                            std::min(echantillon, Norme2(x - PointTrianglePlusProche(x, t)));
                }
            EXPECT_LE(l.minimum3D->banquette, std::sqrt(echantillon) + 1e-12);
            EXPECT_GE(l.minimum3D->banquette, std::sqrt(echantillon) - 0.01);
        }
    }
}

// A dense wavy scanned face and long charged parts running nearly parallel to it, where many
// leaves stand a little farther than the minimum: the search against every triangle.
TEST(Banquette3D, FaceScanneeDenseContreTousLesTriangles)
{
    std::vector<Vecteur3> points;
    for (int i = 0; i <= 80; ++i)
        for (int j = 0; j <= 120; ++j) {
            const double y = -2 + 0.05 * i, z = 0.05 * j;
            points.push_back({20 + 0.1 * z + 0.15 * std::sin(3 * y) * std::cos(2 * z), y, z});
        }
    const SurfaceFront face = TriangulationScan(points, 4);
    const std::vector<TriangleFace> triangles = face.triangles();
    ASSERT_GT(triangles.size(), 4000u);
    std::mt19937 alea(4);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int essai = 0; essai < 8; ++essai) {
        TraceTrou trace;
        const double recul = 3 + u(alea), y = 1.5 * u(alea);
        trace.points = {{20.6 + recul, y, 5.5}, {20.1 + recul + 0.3 * u(alea), y + u(alea), 0.5}};
        trace.profondeurs = {1, 6};
        if (essai % 2) {
            // A track of many short stations, then a long one.
            trace.points.insert(trace.points.begin() + 1, {20.5 + recul, y + 0.2, 5.2});
            trace.profondeurs.insert(trace.profondeurs.begin() + 1, 1.3);
        }
        const auto m = CalculBanquetteMinimale3D(trace, face);
        ASSERT_TRUE(m);
        double exact2 = INFINITY, profondeur = 0;
        for (size_t k = 0; k + 1 < trace.points.size(); ++k)
            for (const TriangleFace &t : triangles) {
                const auto c = SegmentTrianglePlusProches(trace.points[k], trace.points[k + 1], t);
                const double p =
                    trace.profondeurs[k] + c.s * (trace.profondeurs[k + 1] - trace.profondeurs[k]);
                if (c.distance2 < exact2 || (c.distance2 == exact2 && p < profondeur)) {
                    exact2 = c.distance2;
                    profondeur = p;
                }
            }
        EXPECT_EQ(m->banquette, std::sqrt(exact2)) << essai;
        EXPECT_EQ(m->profondeur, profondeur) << essai;
    }
}

// The nearest point of a triangle against the triangle sampled densely.
TEST(Banquette3D, PointTrianglePlusProcheContreEchantillonnage)
{
    std::mt19937 alea(5);
    std::uniform_real_distribution<double> u(-2, 2);
    for (int essai = 0; essai < 50; ++essai) {
        const TriangleFace t{
            {u(alea), u(alea), u(alea)}, {u(alea), u(alea), u(alea)}, {u(alea), u(alea), u(alea)}};
        const Vecteur3 p{2 * u(alea), 2 * u(alea), 2 * u(alea)};
        const double exact = std::sqrt(Norme2(p - PointTrianglePlusProche(p, t)));
        double echantillon = INFINITY;
        const int n = 300;
        for (int i = 0; i <= n; ++i)
            for (int j = 0; i + j <= n; ++j) {
                const Vecteur3 x = t.a + (static_cast<double>(i) / n) * (t.b - t.a) +
                                   (static_cast<double>(j) / n) * (t.c - t.a);
                echantillon = std::min(echantillon, std::sqrt(Norme2(p - x)));
            }
        EXPECT_LE(exact, echantillon + 1e-12);
        EXPECT_GE(exact, echantillon - 0.03);
    }
}

// The tangent bound never passes the exact distance: triangles at random, flat ones and lone
// lines among them, against segments crossing, grazing and running alongside them.
TEST(Banquette3D, BorneTangenteSousLaDistanceExacte)
{
    std::mt19937 alea(6);
    std::uniform_real_distribution<double> u(-2, 2);
    for (int essai = 0; essai < 2000; ++essai) {
        TriangleFace t{
            {u(alea), u(alea), u(alea)}, {u(alea), u(alea), u(alea)}, {u(alea), u(alea), u(alea)}};
        if (essai % 4 == 1)
            t.c = t.b; // a face line alone
        if (essai % 4 == 2)
            t.a.z = t.b.z = t.c.z = 0.5 * u(alea); // flat, the segment above it
        const Vecteur3 p0{2 * u(alea), 2 * u(alea), 2 * u(alea)};
        const Vecteur3 p1 = essai % 4 == 2 ? Vecteur3{p0.x + u(alea), p0.y + u(alea), p0.z}
                                           // alongside
                                           : Vecteur3{2 * u(alea), 2 * u(alea), 2 * u(alea)};
        const double exact = std::sqrt(SegmentTrianglePlusProches(p0, p1, t).distance2);
        EXPECT_LE(BorneTangente(p0, p1, t), exact * (1 + 1e-12) + 1e-12) << essai;
    }
}

// A track that leaves the face inside the stemming: its whole charged part stands in the air.
// Measured from the air side it would be some distance from the face; it is out of the rock
// from its top, and the hole is judged on its track alone, whatever its design gives.
TEST(Banquette3D, ChargeEnLAirHorsDuMassifDesSonHaut)
{
    const auto r = FacePlane();
    const Forages forages{{ForageMesure{1, 3, {{0, 70, 180}, {14.5, 70, 180}}}}};
    // Where the track crosses the face plane, from the rock side of the head.
    const TraceTrou trace = TraceDuTrou(r->ProfilTrous[3], &forages.trous[0]);
    const auto point = [&trace](double s) { return trace.troncon(0, s).points.back(); };
    double sortie = 0;
    while (DistancePlan(point(sortie + 1e-3)) * DistancePlan(point(1e-3)) > 0)
        sortie += 1e-3;
    ASSERT_GT(sortie, 3);
    const double bourrage = std::ceil(sortie) + 0.5;

    const auto lignes = ControleFront(ContexteTir(*r, {}, forages), 1, {1, bourrage});
    const LigneControle &l = lignes[2];
    ASSERT_TRUE(l.minimum3D && l.minimum);
    EXPECT_TRUE(l.foreMesure);
    EXPECT_FALSE(l.minimum->horsMassif); // the design stands in the rock
    EXPECT_EQ(l.minimum3D->banquette, 0);
    EXPECT_EQ(l.minimum3D->sortieMassif, bourrage);
    EXPECT_EQ(l.etat, EtatBanquette::HorsMassif);
    EXPECT_EQ(BanquetteRetenue(l), 0.0);
    EXPECT_TRUE(SortDuMassif(l));
    // Charged from above the crossing, it leaves the rock where it crosses.
    const auto avant = ControleFront(ContexteTir(*r, {}, forages), 1, {1, sortie - 1});
    EXPECT_NEAR(*avant[2].minimum3D->sortieMassif, sortie, 2e-3);
    // A designed hole in the rock keeps the smaller of its two figures.
    EXPECT_EQ(BanquetteRetenue(lignes[1]),
              std::min(lignes[1].minimum->banquette, lignes[1].minimum3D->banquette));
}
