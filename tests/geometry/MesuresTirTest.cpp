#include "geometry/MesuresTir.h"
#include "format/ErreurConversion.h"
#include "geometry/AlignementPied.h"
#include "geometry/GeometrieTrou.h"
#include "geometry/MesuresAffichees.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace talvex;

namespace
{

// A vertical hole 4 m behind a vertical face along +X, face points every 2 m down from Z = 10.
std::unique_ptr<TProfil> TrouVertical(int points, double longueur)
{
    auto p = std::make_unique<TProfil>();
    p->NumeroFront = 1;
    p->NumeroTrou = 1;
    p->TeteTrou = {14, 0, 10};
    for (int k = 1; k <= points; ++k)
        p->PointsFront[k] = {10, 0, 10.0 - 2 * (k - 1)};
    p->LongueurForee = longueur;
    p->Espacement = 3;
    CalculPointTrou(0, *p);
    return p;
}

} // namespace

// The face closes in on the hole with depth (burdens 4, 3, 2, 1, 0.5 every 2 m), so the
// mean burden tells how many segments the walk took.
TEST(CalculBanquette, ArretDeLaMarcheAuFondDuTrou)
{
    struct Cas {
        double longueur;
        double attendu;
    } cas[] = {
        {100, (7 + 5 + 3 + 1.5) / 8.0}, // below the last point: every segment
        {4, (7 + 5 + 3) / 6.0},         // exactly at point 3: does not end the walk there
        {5, (7 + 5 + 3) / 6.0},         // inside segment 3-4: that segment counts whole
        {1, 7 / 2.0},                   // shorter than the depth of point 2: first segment only
        {0, (7 + 5 + 3 + 1.5) / 8.0},   // none: its default, the depth of the last point
    };
    for (const Cas &c : cas) {
        auto p = TrouVertical(5, c.longueur);
        const double face[] = {10, 11, 12, 13, 13.5};
        for (int k = 1; k <= 5; ++k)
            p->PointsFront[k].X = face[k - 1];
        CalculPointTrou(0, *p);
        EXPECT_NEAR(CalculBanquette(*p), c.attendu, 1e-12) << c.longueur;
    }
}

TEST(CalculBanquette, PonderationParLongueurEtSigne)
{
    auto p = TrouVertical(3, 100);
    p->PointsFront[3].X = 16; // the toe lies beyond the hole: negative burden 2
    CalculPointTrou(0, *p);
    EXPECT_NEAR(BanquetteNiveau(*p, 3), -2, 1e-12);
    // (4 + 4) / 2 * 2 + (4 - 2) / 2 * 2 over 4 m.
    EXPECT_NEAR(CalculBanquette(*p), (8.0 + 2.0) / 4, 1e-12);
    // Drilled length ending inside segment 1-2: that segment alone, over its whole length.
    p->LongueurForee = 1;
    EXPECT_NEAR(CalculBanquette(*p), 4, 1e-12);
    // Same horizontal distance from the origin counts as negative.
    p->PointsFront[2] = {14, 0, 8};
    CalculPointTrou(0, *p);
    EXPECT_EQ(BanquetteNiveau(*p, 2), 0);
    EXPECT_TRUE(std::signbit(BanquetteNiveau(*p, 2)));
}

TEST(MesuresTir, HauteurSurforationSectionVolume)
{
    auto p = TrouVertical(6, 11);
    EXPECT_NEAR(CalculHauteurFront(*p), 10, 1e-12);
    EXPECT_NEAR(CalculSurforation(*p), 1, 1e-12);
    EXPECT_NEAR(CalculSection(*p), 44, 1e-12);
    // Positive subdrilling is taken off the drilled length; none or negative is not.
    EXPECT_NEAR(CalculVolume(*p, 1.0), 10 * 4 * 3, 1e-12);
    EXPECT_NEAR(CalculVolume(*p, -0.5), 11 * 4 * 3, 1e-12);
    EXPECT_NEAR(LongueurForeeParDefaut(*p), 10, 1e-12);
    EXPECT_NEAR(DistanceTete(*p, 2), 2, 1e-12);

    // The face 2 m beyond the hole all the way down (under an overhang): out of the rock, the
    // hole breaks nothing, whatever its negative mean burden.
    for (int k = 1; k <= 6; ++k)
        p->PointsFront[k].X = 16;
    CalculPointTrou(0, *p);
    EXPECT_NEAR(CalculBanquette(*p), -2, 1e-12);
    EXPECT_EQ(CalculSection(*p), 0);
    EXPECT_EQ(CalculVolume(*p, 1.0), 0);
    const MesuresAffichees m = CalculMesuresAffichees(*p);
    EXPECT_EQ(m.Section, 0);
    EXPECT_EQ(m.Volume, 0);
}

// A hole without drilled length is measured over its default one by every measure, the
// profile itself left without one.
TEST(MesuresAffichees, LongueurParDefautSansToucherAuProfilEtSurforationArrondie)
{
    const FormatSettings fr = FormatSettings::francais();
    auto p = TrouVertical(6, 0);
    const MesuresAffichees parDefaut = CalculMesuresAffichees(*p);
    EXPECT_EQ(p->LongueurForee, 0);
    EXPECT_EQ(parDefaut.Profil.LongueurForee, 0);
    EXPECT_TRUE(parDefaut.LongueurParDefaut);
    EXPECT_NEAR(parDefaut.LongueurForee, 10, 1e-12);
    // Mean burden 4 over the default 10 m, spacing 3 m, no subdrilling.
    EXPECT_NEAR(parDefaut.Section, 40, 1e-12);
    EXPECT_NEAR(CalculSection(*p), 40, 1e-12);
    EXPECT_NEAR(CalculSurforation(*p), 0, 1e-12);
    EXPECT_NEAR(parDefaut.Volume, 4 * 10 * 3, 1e-12);
    EXPECT_NEAR(CalculVolume(*p, 0), 4 * 10 * 3, 1e-12);
    const std::vector<NiveauAffiche> niveaux = NiveauxAffiches(*p);
    ASSERT_EQ(niveaux.size(), 6u);
    EXPECT_NEAR(niveaux[5].Banquette, 4, 1e-12);
    EXPECT_NEAR(niveaux[5].Profondeur, 10, 1e-12);

    // Subdrilling 0.46 m is shown "0,5", and the volume takes 0.5 off the drilled length.
    p->LongueurForee = 10.46;
    const MesuresAffichees m = CalculMesuresAffichees(*p);
    EXPECT_FALSE(m.LongueurParDefaut);
    EXPECT_NEAR(m.Surforation, 0.46, 1e-12);
    EXPECT_NEAR(m.Volume, (10.46 - 0.5) * 4 * 3, 1e-9);
    // A subdrilling of exactly 0.25 m is a tie, shown and taken as 0.3.
    p->LongueurForee = 10.25;
    EXPECT_EQ(SurforationAffichee(*p), 0.3);
    EXPECT_NEAR(CalculMesuresAffichees(*p).Volume, (10.25 - 0.3) * 4 * 3, 1e-9);
}

TEST(AlignementPied, AplombDuPointPrecedent)
{
    auto p = TrouVertical(4, 100);
    p->PointsFront[4] = {11.5, 0, 4};
    CalculPointTrou(0, *p);
    const double hauteur = CalculHauteurFront(*p);
    EXPECT_TRUE(AlignementPied(*p));
    EXPECT_EQ(p->PointsFront[4].X, 10);
    EXPECT_EQ(p->PointsFront[4].Z, 4);
    EXPECT_EQ(CalculHauteurFront(*p), hauteur);
    EXPECT_NEAR(BanquetteNiveau(*p, 4), 4, 1e-12);
    EXPECT_FALSE(AlignementPied(*TrouVertical(2, 100)));
}

TEST(AlignementPied, PointEnXYNulsMaisAvecHauteur)
{
    auto p = TrouVertical(3, 100);
    p->PointsFront[4] = {0, 0, 1}; // a face point for this walk only
    EXPECT_TRUE(AlignementPied(*p));
    EXPECT_EQ(p->PointsFront[4].X, 10);
    EXPECT_EQ(p->PointsFront[4].Z, 1);
}
