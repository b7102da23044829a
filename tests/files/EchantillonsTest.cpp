/*
 * Checks that the shipped samples agree with each other and are complete. One test computes a
 * survey from the raw instrument text and compares it, profile by profile, with the one read from
 * the .rel file. The other starts from the .rel, checks lengths and spacings, then loads the
 * parameters and hole tracks whose file names are derived from it.
 */
#include "files/FichierParametres.h"
#include "files/LectureFichierDonneesTraitees.h"
#include "files/LectureForages.h"
#include "files/MiseEnFormeDonneesBrutes.h"
#include "geometry/GeometrieTrou.h"
#include "model/Parcours.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cmath>
#include <memory>

using namespace talvex;

// samples/sample.txt and samples/sample.rel are one survey (regenerate both with
// tools/generer-releve as its header comment shows); the README opens the .rel.
TEST(Echantillons, LeTexteEtLeReleveSontLeMemeLeve)
{
    QFile fichier(QStringLiteral(TALVEX_SAMPLES "/sample.txt"));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const FormatSettings f = FormatSettings::francais();
    auto brut = std::make_unique<TReleveBrut>();
    auto calcule = std::make_unique<TReleve>();
    MiseEnFormeDonneesBrutes(fichier.readAll(), *brut);
    CalculReleveXYZ(*brut, *calcule, 1.5);
    auto lu = std::make_unique<TReleve>();
    LectureFichierDonneesTraitees(QStringLiteral(TALVEX_SAMPLES "/sample.rel"), *lu, f);

    // The computed survey gives the count, and the .rel must have the same one before profiles are
    // compared in pairs from index 1.
    const int profils = DernierProfilParFront(*calcule);
    EXPECT_EQ(profils, 12);
    EXPECT_EQ(DernierProfilParFront(*lu), profils);
    EXPECT_EQ(calcule->ProfilTrous[profils].NumeroFront, 2);
    for (int i = 1; i <= profils; ++i) {
        const TProfil &a = calcule->ProfilTrous[i];
        const TProfil &b = lu->ProfilTrous[i];
        EXPECT_EQ(b.NumeroTrou, a.NumeroTrou);
        // Heights may differ by up to half a thousandth, which leaves room for rounding in the
        // written text.
        EXPECT_NEAR(b.TeteTrou.Z, a.TeteTrou.Z, 5e-4);
        const int n = DernierPoint(a.PointsFront);
        EXPECT_GE(n, 10);
        // The point counts must match first, since n then indexes the last front point of both
        // profiles.
        EXPECT_EQ(DernierPoint(b.PointsFront), n) << "profil " << i;
        EXPECT_NEAR(b.PointsFront[n].X, a.PointsFront[n].X, 5e-4);
        EXPECT_NEAR(b.PointsFront[n].Z, a.PointsFront[n].Z, 5e-4);
    }
}

// Beside the .rel, its blast parameters and the tracks of three holes, both loaded with it;
// every hole has its drilled length and the spacing its head stands from the next one at.
TEST(Echantillons, LeReleveASesLongueursSesParametresEtSesForages)
{
    const QString rel = QStringLiteral(TALVEX_SAMPLES "/sample.rel");
    const FormatSettings f = FormatSettings::francais();
    auto releve = std::make_unique<TReleve>();
    LectureFichierDonneesTraitees(rel, *releve, f);
    const int profils = DernierProfilParFront(*releve);
    for (int i = 1; i <= profils; ++i) {
        const TProfil &p = releve->ProfilTrous[i];
        EXPECT_GT(p.LongueurForee, 15) << "profil " << i;
        EXPECT_EQ(p.Espacement, 3.5) << "profil " << i;
        const TProfil &suivant = releve->ProfilTrous[i + 1];
        // The last hole of a front has no neighbour to measure, and the next profile belongs to
        // another front or lies past the end.
        if (i < profils && suivant.NumeroFront == p.NumeroFront) {
            // Horizontal distance between heads, Z left out; anything from 3.0 to 4.0 passes for a
            // nominal 3.5.
            EXPECT_NEAR(
                std::hypot(suivant.TeteTrou.X - p.TeteTrou.X, suivant.TeteTrou.Y - p.TeteTrou.Y),
                3.5, 0.5)
                << "profil " << i;
        }
    }
    const ParametresTir tir = ChargementParametres(NomParametresAssocie(rel));
    EXPECT_TRUE(tir.banquettePrevue && tir.bourrage && tir.diametre && tir.densite);
    // The tracks are loaded against the survey read above, so it must be filled first.
    EXPECT_EQ(ChargementForages(NomForagesAssocie(rel), *releve, f).trous.size(), 3u);
}
