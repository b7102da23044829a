/*
 * Checks the parser that turns the instrument's raw text into a TReleveBrut. An optional M header
 * gives the drilling angle in tenths and the setback in hundredths; F and P then open a profile,
 * and R, H and V give the range and angles of a measure in hundredths. A colon ends the text.
 * Profiles and measures fill slots numbered from 1, and a 0 marks the first unused slot.
 * Unreadable text must be refused with a 1-based character position.
 */
#include "files/MiseEnFormeDonneesBrutes.h"
#include "format/ErreurConversion.h"
#include "geometry/GeometrieTrou.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using namespace talvex;
using ::testing::HasSubstr;

namespace
{

std::unique_ptr<TReleveBrut> lecture(const char *texte)
{
    auto brut = std::make_unique<TReleveBrut>();
    MiseEnFormeDonneesBrutes(QByteArray(texte), *brut);
    return brut;
}

void attendMesure(const TDonneesBrutes &m, double range, double h, double v)
{
    EXPECT_DOUBLE_EQ(m.Range, range);
    EXPECT_DOUBLE_EQ(m.HorizontalAngle, h);
    EXPECT_DOUBLE_EQ(m.VerticalAngle, v);
}

// Text of a profile with `mesures` measures, each "100H200V300" separated by "R".
QByteArray profil(int front, int numero, int mesures)
{
    // The text ends without a colon so that profiles can be joined; the caller adds the final one.
    // The first R is part of the opening, so profil(1, 2, 2) gives F1P2R100H200V300R100H200V300.
    QByteArray t = "F" + QByteArray::number(front) + "P" + QByteArray::number(numero) + "R";
    for (int m = 1; m <= mesures; ++m)
        t += (m > 1 ? "R" : "") + QByteArray("100H200V300");
    return t;
}

} // namespace

TEST(MiseEnFormeDonneesBrutes, ExempleDeLInstrument)
{
    const auto brut = lecture("M150U350F1P1R4680H7487V2064R4595H7487V1840R4200H7487V68:");
    EXPECT_EQ(brut->AngleForage, 15);
    EXPECT_DOUBLE_EQ(brut->Recul, 3.5);
    const TProfilBrut &p = brut->ProfilBrut[1];
    EXPECT_EQ(p.NumeroFront, 1);
    EXPECT_EQ(p.NumeroProfil, 1);
    attendMesure(p.MesuresProfil[1], 46.80, 74.87, 20.64);
    attendMesure(p.MesuresProfil[2], 45.95, 74.87, 18.40);
    attendMesure(p.MesuresProfil[3], 42.00, 74.87, 0.68);
    EXPECT_EQ(p.MesuresProfil[4].Range, 0);
    EXPECT_EQ(brut->ProfilBrut[2].NumeroFront, 0);
}

TEST(MiseEnFormeDonneesBrutes, EnteteArrondiAuPairEtReconnuSeulementAvantLePremierF)
{
    // Half degrees go to the even neighbour: 125 tenths is 12.5 and gives 12, 135 is 13.5 and
    // gives 14, and -125 gives -12. The setback isn't rounded to a whole number: -40 gives -0.4.
    // The letters U, G, N and O each end the angle.
    struct Cas {
        const char *texte;
        int angle;
        double recul;
    } cas[] = {
        {"M125U350F1P1R100H0V0:", 12, 3.5},
        {"M135G350F1P1R100H0V0:", 14, 3.5},
        {"M-125N-40F1P1R100H0V0:", -12, -0.4},
        {"xyzM 1 50O3 50F1P1R100H0V0:", 15, 3.5}, // preamble, spaces inside fields
        {"F1P1R100H0V0M150U350:", 0, 0},          // "M" after the first "F": an unused record
    };
    for (const Cas &c : cas) {
        const auto brut = lecture(c.texte);
        EXPECT_EQ(brut->AngleForage, c.angle) << c.texte;
        EXPECT_DOUBLE_EQ(brut->Recul, c.recul) << c.texte;
        EXPECT_EQ(brut->ProfilBrut[1].MesuresProfil[1].Range, 1.0) << c.texte;
    }
}

TEST(MiseEnFormeDonneesBrutes, EnregistrementsInutilisesEspacesEtAngleNegatif)
{
    // Spaces inside numbers are dropped, so V- 2 0 64 reads as -2064, or -20.64. The U and G
    // records after a measure are skipped up to the next F and must not add a measure.
    const auto brut = lecture("M150U350F1P1R46 80H 74 87V- 2 0 64U999 X;Y"
                              "F 2P 7R4595H7487V1840G1F3P4R100H1V2:");
    const TProfilBrut &p1 = brut->ProfilBrut[1];
    attendMesure(p1.MesuresProfil[1], 46.80, 74.87, -20.64);
    EXPECT_EQ(p1.MesuresProfil[2].Range, 0);
    EXPECT_EQ(brut->ProfilBrut[2].NumeroFront, 2);
    EXPECT_EQ(brut->ProfilBrut[2].NumeroProfil, 7);
    attendMesure(brut->ProfilBrut[2].MesuresProfil[1], 45.95, 74.87, 18.40);
    EXPECT_EQ(brut->ProfilBrut[3].NumeroFront, 3);
    EXPECT_EQ(brut->ProfilBrut[3].NumeroProfil, 4);
    auto releve = std::make_unique<TReleve>();
    // The profile numbers must survive the geometry step as hole numbers, each in its own slot,
    // with 0 after the last.
    CalculReleveXYZ(*brut, *releve, 0);
    EXPECT_EQ(releve->ProfilTrous[2].NumeroTrou, 7);
    EXPECT_EQ(releve->ProfilTrous[3].NumeroTrou, 4);
    EXPECT_EQ(releve->ProfilTrous[4].NumeroTrou, 0);
}

TEST(MiseEnFormeDonneesBrutes, ReprendUnReleveDejaRempliAZero)
{
    TReleveBrut brut;
    MiseEnFormeDonneesBrutes(profil(1, 1, 3) + profil(1, 2, 3) + ":", brut);
    // The second text is shorter than the first in both profiles and measures. Anything left from
    // the first read would show up in measure 2 or profile 2.
    MiseEnFormeDonneesBrutes(profil(4, 9, 1) + ":", brut);
    EXPECT_EQ(brut.ProfilBrut[1].NumeroFront, 4);
    EXPECT_EQ(brut.ProfilBrut[1].MesuresProfil[2].Range, 0);
    EXPECT_EQ(brut.ProfilBrut[2].NumeroFront, 0);
}

TEST(MiseEnFormeDonneesBrutes, CapaciteDeCentProfilsDeCentMesures)
{
    QByteArray plein;
    for (int k = 1; k <= 100; ++k)
        plein += profil(1, k, 100);
    TReleveBrut brut;
    MiseEnFormeDonneesBrutes(plein + ":", brut);
    EXPECT_EQ(brut.ProfilBrut[100].NumeroProfil, 100);
    EXPECT_DOUBLE_EQ(brut.ProfilBrut[100].MesuresProfil[100].VerticalAngle, 3.0);

    // plein has no final colon, so one more profile can follow its hundred full ones.
    EXPECT_THAT([&] { MiseEnFormeDonneesBrutes(plein + profil(1, 101, 1) + ":", brut); },
                ::testing::ThrowsMessage<ErreurConversion>(HasSubstr("101e profil")));
    // The space after the 1 in the expected text keeps profile 10 or 100 from matching.
    EXPECT_THAT([&] { MiseEnFormeDonneesBrutes(profil(1, 1, 101) + ":", brut); },
                ::testing::ThrowsMessage<ErreurConversion>(
                    HasSubstr("101e mesure commence dans le profil 1 ")));
}

TEST(MiseEnFormeDonneesBrutes, TexteIllisibleArreteAvecSaPosition)
{
    // Two kinds of position are expected. A wrong or missing character is reported where it
    // stands: in M150U350: the colon is character 9, and a text of 19 characters that stops too
    // early gives 20. A refused or overflowing number is reported at its first character, so -3 in
    // F1P1R1H1V1F2P-3 gives 14, the place of the minus sign.
    struct Cas {
        const char *texte;
        const char *message;
    } cas[] = {
        {"", "au caractère 1 : fin du texte sans « F » ouvrant un profil"},
        {"M150U350:F1P1R1H1V1:", "au caractère 9 : « : » final avant le premier « F »"},
        {"F1P1R4680H7487V2064",
         "au caractère 20 : fin du texte dans l'angle vertical ; un chiffre "
         "ou « R », « F », « : », « M », « N », « O », « U » ou « G » attendu"},
        {"F1P1R4680H7487V2064F", "au caractère 21 : fin du texte ; un profil ou le « : » final"},
        {"F1P1R4680H7487V2064U12", "au caractère 23 : fin du texte ; « F » ou « : » final attendu"},
        {"F1P1R4680", "au caractère 10 : fin du texte dans la distance ; un chiffre ou « H »"},
        {"F1P1R:", "au caractère 6 : « : » dans la distance ; un chiffre ou « H » attendu"},
        {"F1P1R1H1V1R:", "au caractère 12 : « : » dans la distance"},
        {"F1P1RH1V1:", "au caractère 6 : nombre manquant dans la distance avant « H »"},
        {"F1P1R46.80H1V1:", "au caractère 8 : « . » dans la distance"},
        {"F1P1R4A80H1V1:", "au caractère 7 : « A » dans la distance"},
        {"F1P1R1H1V1\r\n:", "au caractère 11 : le caractère de code 13 dans l'angle vertical"},
        {"F1xP1R1H1V1:", "au caractère 3 : « x » dans le numéro de front ; un chiffre ou « P »"},
        {"F1P-R1H1V1:", "au caractère 5 : nombre manquant dans le numéro de profil avant « R »"},
        {"F1P1R1H1-2V1:", "au caractère 9 : « - » dans l'angle horizontal ; un chiffre ou « V »"},
        {"F1P1R1H1V99999999999:", "au caractère 10 : l'angle vertical dépasse la capacité"},
        {"MUF1P1R1H1V1:", "au caractère 2 : nombre manquant dans l'angle de forage avant « U »"},
        {"M150F1P1R1H1V1:", "au caractère 7 : « P » dans le recul"},
        // The model numbers fronts and profiles from 1 and takes a 0 for the end of the list.
        {"F0P1R1H1V1:", "au caractère 2 : le numéro de front 0 est refusé ; les numéros "
                        "commencent à 1."},
        {"F1P1R1H1V1F2P-3R1H1V1:", "au caractère 14 : le numéro de profil -3 est refusé"},
    };
    for (const Cas &c : cas) {
        TReleveBrut brut;
        try {
            MiseEnFormeDonneesBrutes(QByteArray(c.texte), brut);
            ADD_FAILURE() << "accepté : " << c.texte;
        } catch (const ErreurConversion &e) {
            // The std::string is needed for the joining, since two character pointers can't be
            // added. Substring matching lets the expected texts stop before the end of the
            // message.
            EXPECT_THAT(e.message().toStdString(),
                        HasSubstr(std::string("Texte de l'instrument illisible ") + c.message))
                << c.texte;
        }
    }
}
