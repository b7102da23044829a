#include "geometry/ConceptionFront.h"
#include "geometry/AxeTrou.h"
#include "geometry/BanquetteMinimale3D.h"
#include "geometry/ControleBanquettes.h"
#include "geometry/DistanceFace.h"
#include "geometry/GeometrieTrou.h"
#include "geometry/MesuresTir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <random>

using namespace talvex;

namespace
{

using Raison = RaisonSansProposition;

double Rad(double degres)
{
    return degres * std::numbers::pi / 180;
}

double DixiemeAuDessus(double metres)
{
    return std::ceil(metres * 10 - 1e-6) / 10;
}

// A planar face n . p = c, its normal (1, -0.4, -0.265) out of every profile's plane, seen by
// five profiles 10 degrees apart: its face lines lean back and cut each profile's plane at a
// slant. Holes 3.5 m behind the crest (z = 10), inclined 5 degrees, drilled 12 m; the toe at
// z = -2, so the face height is 12 m.
const Vecteur3 Normale{1, -0.4, -0.265};
const double Constante = 27.3;

double Norme()
{
    return std::sqrt(Norme2(Normale));
}

double DistancePlan(Vecteur3 p)
{
    return (Scalaire(Normale, p) - Constante) / Norme();
}

// n . (d cos H, -d sin H, z) = d (cos H + 0.4 sin H) - 0.265 z.
double Pente(double h)
{
    return std::cos(h) - Normale.y * std::sin(h);
}

std::unique_ptr<TReleve> FacePlane()
{
    auto r = std::make_unique<TReleve>();
    for (int i = 1; i <= 5; ++i) {
        TProfil &p = r->ProfilTrous[i];
        p.NumeroFront = 1;
        p.NumeroTrou = i;
        p.Inclinaison = 5;
        p.Recul = 3.5;
        p.LongueurForee = 12;
        p.AngleHorizontal = -30 + 10 * i;
        const double h = Rad(p.AngleHorizontal);
        auto place = [h](double z, double recul) {
            const double d = (Constante - Normale.z * z) / Pente(h) + recul;
            return TPoint{d * std::cos(h), -d * std::sin(h), z};
        };
        p.TeteTrou = place(10, 3.5);
        for (int k = 1; k <= 13; ++k)
            p.PointsFront[k] = place(11.0 - k, 0);
        CalculPointTrou(p.AngleHorizontal, p);
    }
    return r;
}

const LimitesConception Limites{3.5, 2, 1.5, 10.5, 0, 20};

} // namespace

// Everything in closed form. The hole of profile H at inclination I runs from its head T
// along u = (-sin I cos H, sin I sin H, -cos I); setback R moves T by (R - R0) e,
// e = (cos H, -sin H, 0). Distance to the plane is linear in both:
//     D(R, s) = D(T) + (R - R0) n.e + s n.u        (n the unit normal, rock side positive),
// so along the charged part [St, L'] the burden is least at one end and largest at the other:
// at the top when n.u > 0 (the hole draws away from the face downwards), else at the bottom.
// The least setback reaching B is R0 + (B - D(T) - s n.u) / n.e at that end s, rounded up to
// 0.1 m; L' = (S + Hf) / cos I rounded up to 0.1 m, S = 12 cos 5 - 12, Hf = 12. The largest
// burden grows with |n.u| (L' - St), so the best is the whole degree nearest the parallel
// inclination I*, tan I* = 0.265 / (cos H + 0.4 sin H): 16.15, 14.84 and 14.11 degrees for
// the middle holes, whose nearest face points lie inside the surface. The rounding of the
// setback moves the least burden by under 0.1 n.e, less than a degree changes |n.u| (L' - St):
// I* a tenth or so from a whole degree keeps the nearest one best.
TEST(ConceptionFront, FacePlaneEnFormeClose)
{
    const auto r = FacePlane();
    const auto trous = ConceptionFront(ContexteTir(*r), 1, Limites);
    ASSERT_EQ(trous.size(), 5u);
    const double surforation = 12 * std::cos(Rad(5)) - 12;
    for (int i = 2; i <= 4; ++i) {
        const TProfil &p = r->ProfilTrous[i];
        const double h = Rad(p.AngleHorizontal);
        const double nE = Pente(h) / Norme();
        const double dTete = DistancePlan(VersVecteur(p.TeteTrou));
        const double parallele = std::atan(-Normale.z / Pente(h)) * 180 / std::numbers::pi;
        double meilleurMax = std::numeric_limits<double>::infinity();
        PlacementTrou attendu;
        for (int inclinaison = 0; inclinaison <= 20; ++inclinaison) {
            const double incl = Rad(inclinaison);
            const Vecteur3 u{-std::sin(incl) * std::cos(h), std::sin(incl) * std::sin(h),
                             -std::cos(incl)};
            const double nU = Scalaire(Normale, u) / Norme();
            const double longueur = DixiemeAuDessus((surforation + 12) / std::cos(incl));
            const double sMin = nU > 0 ? Limites.bourrage : longueur;
            const double sMax = nU > 0 ? longueur : Limites.bourrage;
            const double exact = p.Recul + (Limites.banquette - dTete - sMin * nU) / nE;
            // The fixture keeps clear of a tie with the grid.
            ASSERT_GT(std::abs(exact * 10 - std::round(exact * 10)), 1e-4)
                << i << " " << inclinaison;
            const double recul = std::max(Limites.reculMinimal, DixiemeAuDessus(exact));
            const double minimum = dTete + (recul - p.Recul) * nE + sMin * nU;
            const double maximum = dTete + (recul - p.Recul) * nE + sMax * nU;
            if (maximum < meilleurMax) {
                meilleurMax = maximum;
                attendu = {recul, inclinaison, longueur, minimum, maximum};
            }
        }
        EXPECT_EQ(attendu.inclinaison, std::lround(parallele)) << i;
        const ConceptionTrou &c = trous[static_cast<size_t>(i - 1)];
        EXPECT_EQ(c.raison, Raison::Aucune);
        ASSERT_TRUE(c.proposition) << i;
        EXPECT_EQ(c.proposition->inclinaison, attendu.inclinaison) << i;
        EXPECT_DOUBLE_EQ(c.proposition->recul, attendu.recul) << i;
        EXPECT_DOUBLE_EQ(c.proposition->longueurForee, attendu.longueurForee) << i;
        EXPECT_NEAR(*c.proposition->banquetteMin3D, *attendu.banquetteMin3D, 1e-9) << i;
        EXPECT_NEAR(*c.proposition->banquetteMax, *attendu.banquetteMax, 1e-9) << i;
        // The hole as it stands: 5 degrees, drawing away from the face, least at the top.
        EXPECT_EQ(c.actuel.recul, 3.5);
        EXPECT_EQ(c.actuel.inclinaison, 5);
        EXPECT_EQ(c.actuel.longueurForee, 12);
        const Vecteur3 haut = AxeDuTrou(p).point(Limites.bourrage);
        EXPECT_NEAR(*c.actuel.banquetteMin3D, DistancePlan(haut), 1e-9) << i;
        EXPECT_NEAR(*c.actuel.banquetteMax, DistancePlan(AxeDuTrou(p).point(12)), 1e-9) << i;
    }
}

// The deviation criterion on the same face, by hand. Along the charged part [St, L'] the
// burden D(R, s) is linear in s, so over the depths St, St + 0.5, ..., L' (and along the whole
// part) it is least and largest at the two ends; with m = (St + L') / 2 and the half-spread
// h = |n.u| (L' - St) / 2, the largest deviation is
//     E(R) = max(|D(R, St) - B|, |D(R, L') - B|) = |D(R, m) - B| + h,
// and the least burden D(R, m) - h. D(R, m) = B at the centre Rc = R0 + (B - D(T) - m n.u) / n.e
// and the least burden reaches the admitted minimum Bm from Rm = R0 + (Bm + h - D(T) - m n.u)
// / n.e on. E grows with |R - Rc|, so the best tenth is the one of floor(Rc), ceil(Rc) and
// ceil(Rm) that is at or past Rm and nearest Rc. Then the inclination of least E: the spread is
// least near the parallel inclination, but the tenth's rounding moves E by up to 0.05 n.e.
TEST(ConceptionFront, FacePlaneAuPlusPres)
{
    const auto r = FacePlane();
    LimitesConception l = Limites;
    l.critere = ChoixCritereConception::Ecart;
    l.banquetteMinimale = 3.2;
    const auto trous = ConceptionFront(ContexteTir(*r), 1, l);
    ASSERT_EQ(trous.size(), 5u);
    const double surforation = 12 * std::cos(Rad(5)) - 12;
    // Clear of a tie with the grid or between two tenths.
    const auto loinDuPas = [](double recul) {
        const double dixiemes = recul * 10 - std::floor(recul * 10);
        return std::min({dixiemes, 1 - dixiemes, std::abs(dixiemes - 0.5)}) > 1e-4;
    };
    for (int i = 2; i <= 4; ++i) {
        const TProfil &p = r->ProfilTrous[i];
        const double h = Rad(p.AngleHorizontal);
        const double nE = Pente(h) / Norme();
        const double dTete = DistancePlan(VersVecteur(p.TeteTrou));
        std::optional<PlacementTrou> attendu;
        double ecartAttendu = std::numeric_limits<double>::infinity();
        double suivant = ecartAttendu; // the second best inclination's deviation
        for (int inclinaison = 0; inclinaison <= 20; ++inclinaison) {
            const double incl = Rad(inclinaison);
            const Vecteur3 u{-std::sin(incl) * std::cos(h), std::sin(incl) * std::sin(h),
                             -std::cos(incl)};
            const double nU = Scalaire(Normale, u) / Norme();
            const double longueur = DixiemeAuDessus((surforation + 12) / std::cos(incl));
            const double milieu = (l.bourrage + longueur) / 2;
            const double demi = std::abs(nU) * (longueur - l.bourrage) / 2;
            const double centre = p.Recul + (l.banquette - dTete - milieu * nU) / nE;
            const double seuil = p.Recul + (l.banquetteMinimale + demi - dTete - milieu * nU) / nE;
            ASSERT_TRUE(loinDuPas(centre) && loinDuPas(seuil)) << i << " " << inclinaison;
            std::optional<double> recul;
            for (const double essai : {std::floor(centre * 10) / 10, std::ceil(centre * 10) / 10,
                                       DixiemeAuDessus(seuil)})
                if (essai >= seuil &&
                    (!recul || std::abs(essai - centre) < std::abs(*recul - centre)))
                    recul = essai;
            ASSERT_TRUE(recul && *recul >= l.reculMinimal && *recul <= l.reculMaximal);
            const double dMilieu = dTete + (*recul - p.Recul) * nE + milieu * nU;
            const double ecart = std::abs(dMilieu - l.banquette) + demi;
            if (ecart < ecartAttendu) {
                suivant = ecartAttendu;
                ecartAttendu = ecart;
                attendu = {*recul, inclinaison, longueur, dMilieu - demi, dMilieu + demi};
            } else {
                suivant = std::min(suivant, ecart);
            }
        }
        ASSERT_GT(suivant - ecartAttendu, 1e-6) << i;
        // Centred on B, the deviation stays within the green band, where the burden criterion
        // leaves the largest burden more than 0.5 m above B.
        EXPECT_LT(ecartAttendu, 0.5) << i;
        const ConceptionTrou &c = trous[static_cast<size_t>(i - 1)];
        ASSERT_TRUE(c.proposition) << i;
        EXPECT_EQ(c.proposition->inclinaison, attendu->inclinaison) << i;
        EXPECT_DOUBLE_EQ(c.proposition->recul, attendu->recul) << i;
        EXPECT_DOUBLE_EQ(c.proposition->longueurForee, attendu->longueurForee) << i;
        EXPECT_NEAR(*c.proposition->banquetteMin3D, *attendu->banquetteMin3D, 1e-9) << i;
        EXPECT_NEAR(*c.proposition->banquetteMax, *attendu->banquetteMax, 1e-9) << i;
    }
}

namespace
{

// Three parallel profiles along X, 4 m apart, facing a face that leans back 11 degrees from
// the crest at X = 20 down to the toe at X = 18, 10 m lower; vertical holes, 5 m back.
std::unique_ptr<TReleve> FaceDroite(double (*xFace)(int trou, double z))
{
    auto r = std::make_unique<TReleve>();
    for (int i = 1; i <= 3; ++i) {
        TProfil &p = r->ProfilTrous[i];
        const double y = 4.0 * (i - 1);
        p.NumeroFront = 1;
        p.NumeroTrou = i;
        p.Recul = 3;
        p.LongueurForee = 12;
        p.TeteTrou = {25, y, 10};
        for (int k = 1; k <= 11; ++k) {
            const double z = 11.0 - k;
            p.PointsFront[k] = {xFace(i, z), y, z};
        }
        CalculPointTrou(p.AngleHorizontal, p);
    }
    return r;
}

double Incline(int, double z)
{
    return 18 + 0.2 * z;
}

// The third profile's face reaches 5 m nearer the holes at mid-height.
double Bosse(int trou, double z)
{
    return Incline(trou, z) + (trou == 3 ? 5 * std::max(0.0, 1 - std::abs(z - 5) / 3) : 0);
}

// The top juts out 8 m over the toe: the face runs from X = 22 at the crest to 30 at the toe.
double Surplomb(int, double z)
{
    return 30 - 0.8 * z;
}

} // namespace

// The bulge stands beside hole 2's plane, in the third profile's: alone, the second profile
// sees its plain face, and its proposal would leave the hole short of the burden in space.
TEST(ConceptionFront, BosseAPart)
{
    const auto r = FaceDroite(Bosse);
    const ConceptionTrou avec = ConceptionFront(ContexteTir(*r), 1, Limites)[1];
    TReleve seul;
    seul.ProfilTrous[1] = r->ProfilTrous[2];
    const ConceptionTrou sans = ConceptionFront(ContexteTir(seul), 1, Limites)[0];
    ASSERT_TRUE(avec.proposition && sans.proposition);
    EXPECT_GT(avec.proposition->recul, sans.proposition->recul + 0.5);
    EXPECT_GE(*avec.proposition->banquetteMin3D, Limites.banquette);

    TReleve applique = *r;
    AppliquePlacement(applique.ProfilTrous[2], *sans.proposition);
    const ConceptionTrou juge = ConceptionFront(ContexteTir(applique), 1, Limites)[1];
    EXPECT_LT(*juge.actuel.banquetteMin3D, Limites.banquette - 0.5);
}

// Why a hole gets no proposal.
TEST(ConceptionFront, SansProposition)
{
    const auto surplomb = FaceDroite(Surplomb);
    const auto droite = FaceDroite(Incline);
    const Forages trace{{ForageMesure{1, 2, {{0, 0, 180}, {12, 0, 180}}}}};
    LimitesConception courts = Limites;
    courts.reculMaximal = 8; // the holes stay under the overhang, crossing the face
    LimitesConception sansBanquette = Limites;
    sansBanquette.banquette = 0;
    LimitesConception inverses = Limites;
    inverses.reculMinimal = 11;
    LimitesConception inclinaisons = Limites;
    inclinaisons.inclinaisonMinimale = 12;
    inclinaisons.inclinaisonMaximale = 11;
    LimitesConception seuil = Limites;
    seuil.critere = ChoixCritereConception::Ecart;
    seuil.banquetteMinimale = Limites.banquette;
    struct Cas {
        const char *nom;
        const TReleve &releve;
        LimitesConception limites;
        Forages forages;
        Raison raison;
    };
    // Under the overhang (head at X = 22 + setback, toe at X = 30): in the rock only beyond
    // 8 m, and 3.5 m from the toe only from 11.5 m on; an inclined hole's bottom comes nearer.
    const Cas cas[] = {
        {"surplomb", *surplomb, Limites, {}, Raison::BanquetteNonAtteinte},
        {"seuil", *surplomb, seuil, {}, Raison::SeuilNonAtteint},
        {"sous le surplomb", *surplomb, courts, {}, Raison::HorsMassif},
        {"déjà foré", *droite, Limites, trace, Raison::DejaFore},
        {"sans banquette", *droite, sansBanquette, {}, Raison::SansBanquettePrevue},
        {"reculs", *droite, inverses, {}, Raison::LimitesVides},
        {"inclinaisons", *droite, inclinaisons, {}, Raison::LimitesVides},
    };
    for (const Cas &c : cas) {
        const ConceptionTrou trou =
            ConceptionFront(ContexteTir(c.releve, {}, c.forages), 1, c.limites)[1];
        EXPECT_FALSE(trou.proposition) << c.nom;
        EXPECT_EQ(trou.raison, c.raison) << c.nom;
        // The hole as it stands is still measured: vertical, 3 m back from X = 25.
        EXPECT_EQ(trou.actuel.recul, 3) << c.nom;
        EXPECT_TRUE(trou.actuel.banquetteMin3D && trou.actuel.banquetteMax) << c.nom;
    }
    // More room and a burden a little lower: vertical, 3.5 m from the toe.
    LimitesConception large = Limites;
    large.banquette = 3.45;
    large.reculMaximal = 12;
    const ConceptionTrou trou = ConceptionFront(ContexteTir(*surplomb), 1, large)[1];
    ASSERT_TRUE(trou.proposition);
    EXPECT_EQ(trou.proposition->inclinaison, 0);
    EXPECT_DOUBLE_EQ(trou.proposition->recul, 11.5);
    EXPECT_NEAR(*trou.proposition->banquetteMin3D, 3.5, 1e-9);
}

// Computed lengths land a rounding error above a whole tenth, which is that tenth: at its own
// inclination the hole keeps its 12 m (12 cos 5 - 12 + 12, over cos 5, is 12.000000000000002),
// and the default largest setback, 3 B with B = 3.3, is 9.899999999999999 and still lets 9.9
// be tried. On the leaning face (x = 18 + 0.2 z), a vertical hole's least burden is at the top
// of its charge, z = 8: (5.4 + R - R0) / sqrt(1.04), which the head's R0 puts at 3.3 from
// R = 9.85 on, so the least tenth reaching it is 9.9.
TEST(ConceptionFront, DixiemeAuPlusPres)
{
    const auto plane = FacePlane();
    const ConceptionTrou propre =
        ConceptionFront(ContexteTir(*plane), 1, {3.5, 2, 1.5, 10.5, 5, 5})[2];
    ASSERT_TRUE(propre.proposition);
    EXPECT_EQ(propre.proposition->longueurForee, 12);

    ParametresTir p;
    p.banquettePrevue = 3.3;
    p.bourrage = 2;
    p.inclinaisonMaximale = 0;
    const LimitesConception l = LimitesConceptionDe(p);
    ASSERT_LT(l.reculMaximal, 9.9);
    auto droite = FaceDroite(Incline);
    droite->ProfilTrous[2].Recul = 5.4 + 9.85 - 3.3 * std::sqrt(1.04);
    const ConceptionTrou loin = ConceptionFront(ContexteTir(*droite), 1, l)[1];
    ASSERT_TRUE(loin.proposition);
    EXPECT_DOUBLE_EQ(loin.proposition->recul, 9.9);
    EXPECT_NEAR(*loin.proposition->banquetteMin3D, 3.3 + 0.05 / std::sqrt(1.04), 1e-9);
}

// Inclinations whose measures tie go to the one nearer the hole's own, then to the smaller.
// The face is one point 0.1 m under the toe of the hole as it stands (5 degrees, drilled 12 m):
// at its own inclination the hole comes nearer than the planned 0.2 m, at 4 and 6 degrees its
// toe stands 0.22 m off. Without stemming every inclination's largest burden is at the head, a
// setback alone fixes the head, so both measures are the same to the bit.
TEST(ConceptionFront, EgaliteDInclinaisons)
{
    const auto r = FaceDroite(Incline);
    TProfil &trou = r->ProfilTrous[2];
    trou.Inclinaison = 5;
    CalculPointTrou(trou.AngleHorizontal, trou);
    const Vecteur3 sousLePied = AxeDuTrou(trou).point(trou.LongueurForee) - Vecteur3{0, 0, 0.1};
    const SurfaceFront point({sousLePied}, {{0, 0, 0}}, {1});
    constexpr auto Ecart = ChoixCritereConception::Ecart;
    struct Cas {
        LimitesConception limites;
        int inclinaison;
    };
    const Cas tous[] = {
        {{0.2, 0, 3, 3, 4, 6}, 4},
        {{0.2, 0, 3, 3, 4, 6, Ecart, 0.2}, 4},
    };
    for (const Cas &c : tous) {
        const ConceptionTrou conception = ConceptionDuTrou(*r, 2, c.limites, point, {});
        ASSERT_TRUE(conception.proposition) << c.limites.inclinaisonMinimale;
        EXPECT_EQ(conception.proposition->inclinaison, c.inclinaison)
            << static_cast<int>(c.limites.critere) << " " << c.limites.inclinaisonMinimale;
        EXPECT_EQ(conception.proposition->recul, 3);
    }
}

namespace
{

// Five holes 3 degrees apart before a face leaning back 1 in 4, every face point and head
// moved at random by up to 0.8 m and 1 m.
std::unique_ptr<TReleve> FaceRugueuse(std::mt19937 &alea)
{
    std::uniform_real_distribution<double> u(-1, 1);
    auto r = std::make_unique<TReleve>();
    for (int i = 1; i <= 5; ++i) {
        TProfil &p = r->ProfilTrous[i];
        p.NumeroFront = 1;
        p.NumeroTrou = i;
        p.Inclinaison = 8;
        p.LongueurForee = 13;
        p.AngleHorizontal = 3.0 * i;
        const double h = Rad(p.AngleHorizontal);
        auto place = [h](double d, double z) {
            return TPoint{d * std::cos(h), -d * std::sin(h), z};
        };
        p.TeteTrou = place(31 + u(alea), 10);
        for (int k = 1; k <= 12; ++k)
            p.PointsFront[k] = place(30 - 0.25 * (k - 1) + 0.8 * u(alea), 11.0 - k);
        CalculPointTrou(p.AngleHorizontal, p);
    }
    return r;
}

// Every setback of every inclination at every depth: by the burden, the least setback at
// which the charged part is in the rock at B or more, then the least largest burden; by the
// deviation, the setback in the rock at the admitted minimum or more with the least largest
// |burden - B|, then the least of those. A tie keeps the inclination nearer 8, then the
// smaller (ascending), and the smaller setback.
std::optional<PlacementTrou> BalayageComplet(const TProfil &p, const SurfaceFront &surface,
                                             const LimitesConception &l)
{
    const bool parEcart = l.critere == ChoixCritereConception::Ecart;
    std::optional<PlacementTrou> attendu;
    double mesureAttendue = std::numeric_limits<double>::infinity();
    for (int inclinaison = l.inclinaisonMinimale; inclinaison <= l.inclinaisonMaximale;
         ++inclinaison) {
        TProfil essaiProfil = p;
        essaiProfil.Inclinaison = inclinaison;
        essaiProfil.LongueurForee =
            DixiemeAuDessus(LongueurPourSurforation(essaiProfil, CalculSurforation(p)));
        std::optional<PlacementTrou> choisi;
        double mesure = std::numeric_limits<double>::infinity();
        for (int k = static_cast<int>(std::lround(l.reculMinimal * 10));
             k <= std::lround(l.reculMaximal * 10); ++k) {
            TProfil place = essaiProfil;
            DeplaceTeteRecul(place, k / 10.0);
            const TraceTrou partie = PartieChargee(place, nullptr, l.bourrage);
            const auto m = CalculBanquetteMinimale3D(partie, surface);
            if (m->sortieMassif || m->banquette < (parEcart ? l.banquetteMinimale : l.banquette))
                continue;
            double plus = 0;
            double ecart = 0;
            std::vector<double> profondeurs;
            for (double s = l.bourrage; s < place.LongueurForee; s += 0.5)
                profondeurs.push_back(s);
            profondeurs.push_back(place.LongueurForee);
            for (const double s : profondeurs) {
                const double b = DistanceALaFace(partie.point(s), surface);
                plus = std::max(plus, b);
                ecart = std::max(ecart, std::abs(b - l.banquette));
            }
            if ((parEcart ? ecart : plus) < mesure - 1e-9) {
                mesure = parEcart ? ecart : plus;
                choisi =
                    PlacementTrou{k / 10.0, inclinaison, place.LongueurForee, m->banquette, plus};
            }
            if (!parEcart)
                break;
        }
        if (choisi && (mesure < mesureAttendue - 1e-9 ||
                       (mesure <= mesureAttendue + 1e-9 &&
                        std::abs(inclinaison - 8) < std::abs(attendu->inclinaison - 8)))) {
            attendu = choisi;
            mesureAttendue = mesure;
        }
    }
    return attendu;
}

} // namespace

// Rough faces: the skipping of setbacks and the shortcuts over largest burdens and deviations
// give what trying every setback of every inclination and every depth gives.
TEST(ConceptionFront, CommeUnBalayageComplet)
{
    // The usual limits, then wide ones where steep holes leave the rock through the face over
    // metres of setback, which the search skips; by the burden, then by the deviation with an
    // admitted minimum, then with none (the rock alone).
    constexpr auto Ecart = ChoixCritereConception::Ecart;
    struct Cas {
        LimitesConception limites;
        int essais;
    };
    const Cas tous[] = {
        {{4.5, 1.5, 1.5, 12, 0, 20}, 6},           {{4.5, 1.5, 0, 25, 0, 45}, 1},
        {{4.5, 1.5, 1.5, 12, 0, 20, Ecart, 4}, 3}, {{4.5, 1.5, 0, 25, 0, 45, Ecart, 4}, 1},
        {{4.5, 1.5, 1.5, 12, 0, 20, Ecart, 0}, 1},
    };
    for (const Cas &cas : tous) {
        const LimitesConception &l = cas.limites;
        std::mt19937 alea(3);
        for (int essai = 0; essai < cas.essais; ++essai) {
            const auto r = FaceRugueuse(alea);
            const SurfaceFront surface = SurfaceDuFront(*r, 1);
            for (int i = 1; i <= 5; ++i) {
                const std::optional<PlacementTrou> attendu =
                    BalayageComplet(r->ProfilTrous[i], surface, l);
                const ConceptionTrou c = ConceptionDuTrou(*r, i, l, surface, {});
                ASSERT_EQ(c.proposition.has_value(), attendu.has_value()) << essai << " " << i;
                if (attendu) {
                    EXPECT_EQ(*c.proposition, *attendu)
                        << static_cast<int>(l.critere) << " " << essai << " " << i;
                }
            }
        }
    }
}
