#include "Fixtures.h"

#include "canvas/RecordingCanvas.h"
#include "format/FormatSettings.h"
#include "views/DetailsProfil.h"
#include "views/VueProfil.h"

#include <gtest/gtest.h>

using namespace talvex;
using essai::Lignes;
using essai::Profil;

namespace
{

const FormatSettings fr = FormatSettings::francais();

// A vertical hole behind a face whose toe comes out beyond it (negative burden); hole
// point 1 lies 0.5 m above the head, its depth still positive.
TProfil ProfilDetaille(double longueur)
{
    TProfil p = Profil(0, longueur, {20, 0, 9.5}, {{17, 0, 10}, {16, 0, 4}, {21, 0, 2}},
                       {{20, 0, 10}, {20, 0, 4}, {20, 0, 2}});
    p.NumeroTrou = 7;
    p.NumeroFront = 2;
    p.Recul = 3;
    p.Espacement = 4;
    p.Hauteurmire = 1.5;
    return p;
}

} // namespace

TEST(DetailsProfil, ChampsEtMemo)
{
    TProfil p = ProfilDetaille(8);
    const DonneesProfil d = DonneesAffichees(p, fr);
    QStringList champs;
    for (const auto &[champ, texte] : d.champs())
        champs << CleChamp(champ) + QStringLiteral(": ") + texte;
    // Subdrilling 8 - 7.5 = 0.5 m, taken off the drilled length by the volume: 7.5 x 3 x 4.
    EXPECT_EQ(champs, Lignes(R"(
        CBoxFront: 2
        CBoxProfil: 7
        EdtRecul: 3,0
        EdtInclinaison: 0
        EdtLongueurForation: 8,0
        EdtEspacement: 4,0
        EdtHauteurMire: 1,5
        EdtHfront: 7,5
        Edtsurforation: 0,5
        EdtBanquette: 3,0
        EdtSection: 24,0
        EdtVolume: 90,0
    )"));
    EXPECT_EQ(d.LignesDetails,
              QStringList(
                  {QStringLiteral("Mes     Bq      Pf"), QStringLiteral("1       3,0     0,5"),
                   QStringLiteral("2       4,0     5,5"), QStringLiteral("3       -1,0     7,5")}));
}

// A drilled length of exactly 0 is shown as the depth of the last listed hole point, the
// field bare and the hole's label marked, and the profile is left as is; any other length,
// however small, is kept.
TEST(DetailsProfil, LongueurForeeParDefaut)
{
    RecordingCanvas canvas(772, 718);
    const TProfil p = ProfilDetaille(0);
    EXPECT_EQ(DonneesAffichees(p, fr).LongueurForee, QStringLiteral("7,5"));
    dessinetrou(canvas, p, clRed, fr);
    EXPECT_EQ(p.LongueurForee, 0);
    EXPECT_EQ(canvas.lignes().last(), QStringLiteral("TextOut 355 600 \"7,5 (défaut)\""));
    EXPECT_EQ(DonneesAffichees(ProfilDetaille(0.001), fr).LongueurForee, QStringLiteral("0,0"));
}

TEST(DetailsProfil, SecondPointDeTrouVide)
{
    const TProfil p = Profil(0, 0, {20, 0, 12}, {{17, 0, 10}, {16, 0, 4}}, {{20, 0, 10}});
    const DonneesProfil d = DonneesAffichees(p, fr);
    // The empty second point counts as the origin in the mean burden, which comes out
    // negative: no section, no volume.
    EXPECT_EQ(
        d.LignesDetails,
        QStringList({QStringLiteral("Mes     Bq      Pf"), QStringLiteral("1       3,0     2,0"),
                     QStringLiteral("Banquette moyenne négative : section et volume nuls")}));
    EXPECT_EQ(d.LongueurForee, QStringLiteral("2,0"));
}

// Under an overhang the hole stands in front of the face: no negative section or volume, and
// the memo says why they are 0.
TEST(DetailsProfil, HorsDuMassif)
{
    const TProfil p = Profil(0, 8, {20, 0, 9.5}, {{22, 0, 10}, {23, 0, 4}, {22, 0, 2}},
                             {{20, 0, 10}, {20, 0, 4}, {20, 0, 2}});
    const DonneesProfil d = DonneesAffichees(p, fr);
    EXPECT_TRUE(d.Banquette.startsWith(QLatin1Char('-'))) << d.Banquette.toStdString();
    EXPECT_EQ(d.Section, QStringLiteral("0,0"));
    EXPECT_EQ(d.Volume, QStringLiteral("0,0"));
    EXPECT_EQ(d.LignesDetails.last(),
              QStringLiteral("Banquette moyenne négative : section et volume nuls"));
}
