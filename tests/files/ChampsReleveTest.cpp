/*
 * Checks the reading of semicolon-separated survey fields, as text and as numbers. The text reader
 * moves a shared position past each field and its separator, so successive calls walk through the
 * line, and the number reader must stay in step with it.
 */
#include "files/ChampsReleve.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"

#include <gtest/gtest.h>

using namespace talvex;

TEST(ChampsReleve, ChampsSuccessifsEtSeparateurs)
{
    const FormatSettings fr = FormatSettings::francais();
    const QString ligne = QStringLiteral("10;3.5;;-4,25;");
    int position = 1;
    EXPECT_EQ(LectureDonnee(ligne, position, fr), QStringLiteral("10"));
    // Positions count from 1: the two digits and their semicolon take 1 to 3, so the next field
    // starts at 4.
    EXPECT_EQ(position, 4);
    EXPECT_EQ(LectureDonnee(ligne, position, fr), QStringLiteral("3,5"));
    EXPECT_EQ(LectureDonnee(ligne, position, fr), QString());
    EXPECT_EQ(LectureDonnee(ligne, position, FormatSettings::anglais()), QStringLiteral("-4.25"));
    // One past the last of 14 characters, so 15; another read from there must throw, not return an
    // empty field.
    EXPECT_EQ(position, static_cast<int>(ligne.size()) + 1);
    EXPECT_THROW(LectureDonnee(ligne, position, fr), ErreurConversion);
    position = 1;
    // A last field without its closing semicolon is refused.
    EXPECT_THROW(LectureDonnee(QStringLiteral("12,5"), position, fr), ErreurConversion);

    // Every point becomes the settings' separator, here a comma, even where the result is no
    // longer a number.
    EXPECT_EQ(ConversionSeparateurDecimal(QStringLiteral("1.000,5 m"), fr),
              QStringLiteral("1,000,5 m"));
    EXPECT_EQ(ConversionSeparateurDecimal(QString(), fr), QString());
}

TEST(ChampsReleve, NumeroEntreDeuxPointsEtPointVirgule)
{
    EXPECT_EQ(LectureNumFrontTrou(QStringLiteral("Front :12;")), QStringLiteral("12"));
    EXPECT_EQ(LectureNumFrontTrou(QStringLiteral("n'importe quoi:7;8;")), QStringLiteral("7"));
    EXPECT_EQ(LectureNumFrontTrou(QStringLiteral(";x:;")), QString());
    for (const char *faux : {"Front 12;", "Front :12", "Front ;12:", ""})
        EXPECT_THROW(LectureNumFrontTrou(QString::fromLatin1(faux)), ErreurConversion) << faux;
}

// Reading a field as a number is StrToFloat of the field as LectureDonnee gives it, under
// either settings: the same values, the same refusals, the same position after it.
TEST(ChampsReleve, NombreCommeLeChampLu)
{
    const QString ligne = QStringLiteral("3.5; -4,25 ;1e3;+0,5E-2;;1,2.3;12,5x;,5;5.;-;");
    for (const FormatSettings &f : {FormatSettings::francais(), FormatSettings::anglais()}) {
        int pChamp = 1, pNombre = 1;
        while (pChamp <= ligne.size()) {
            const QString champ = LectureDonnee(ligne, pChamp, f);
            double attendu = 0;
            if (TryStrToFloat(champ, f, attendu))
                EXPECT_EQ(LectureNombre(ligne, pNombre, f), attendu) << champ.toStdString();
            else
                EXPECT_THROW(LectureNombre(ligne, pNombre, f), ErreurConversion)
                    << champ.toStdString();
            // Checked after a refusal too: a bad field must still be stepped over.
            EXPECT_EQ(pNombre, pChamp);
            // Realigns both cursors, so one mismatch does not spoil the fields after it.
            pNombre = pChamp;
        }
    }
}
