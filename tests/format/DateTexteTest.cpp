/*
 * Checks the conversions between dates, day numbers and text, then integer rounding and the
 * Windows-1252 code page. Dates pass through a day count that starts at 0 on 30 December 1899, and
 * the settings decide the order of day and month in text. The current date is passed in, so the
 * results don't depend on the clock.
 */
#include "format/DateTexte.h"
#include "format/Arrondi.h"
#include "format/ErreurConversion.h"
#include "format/Windows1252.h"

#include <gtest/gtest.h>

using namespace talvex;

TEST(Dates, JoursDepuis1899)
{
    EXPECT_EQ(JourDepuisDate(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(JourDepuisDate(QDate(1900, 1, 1)), 2);
    EXPECT_EQ(JourDepuisDate(QDate(2010, 12, 25)), 40537);
    // The fraction is the time of day and doesn't move the date: 40537.75 is still day 40537.
    EXPECT_EQ(DateDepuisJour(40537.75), QDate(2010, 12, 25));
}

TEST(Dates, TexteSelonLeFormatCourt)
{
    const FormatSettings fr = FormatSettings::francais();
    const FormatSettings en = FormatSettings::anglais();
    const QDate aujourdhui(2026, 12, 15);
    EXPECT_EQ(DateToStr(40537, fr), QStringLiteral("25/12/2010"));
    EXPECT_EQ(DateToStr(40537, en), QStringLiteral("12/25/2010"));
    EXPECT_EQ(StrToDate(QStringLiteral("25/12/2010"), fr, aujourdhui), 40537);
    EXPECT_EQ(StrToDate(QStringLiteral("12/25/2010"), en, aujourdhui), 40537);
    EXPECT_EQ(StrToDate(QStringLiteral("5/1/10"), fr, aujourdhui),
              JourDepuisDate(QDate(2010, 1, 5)));
    EXPECT_EQ(StrToDate(QStringLiteral("5/1/80"), fr, aujourdhui),
              JourDepuisDate(QDate(1980, 1, 5)));
    // Two-digit years are placed around the current one, here 2026: 75 gives 2075, 49 years ahead,
    // but 80 gives 1980, as 2080 would be 54 years ahead.
    EXPECT_EQ(StrToDate(QStringLiteral("5/1/75"), fr, aujourdhui),
              JourDepuisDate(QDate(2075, 1, 5)));
    EXPECT_EQ(StrToDate(QStringLiteral("5/1"), fr, aujourdhui), JourDepuisDate(QDate(2026, 1, 5)));
    // 31/02/2011 has the right form but names no real day, and 25-12-2010 fails on its separator
    // alone.
    for (const char *faux : {"25/13/2010", "25-12-2010", "", "a/b/c", "25122010", "31/02/2011"}) {
        try {
            StrToDate(QString::fromLatin1(faux), fr, aujourdhui);
            ADD_FAILURE() << faux;
        } catch (const ErreurConversion &e) {
            EXPECT_EQ(
                e.message(),
                QStringLiteral("'%1' n'est pas une date correcte").arg(QString::fromLatin1(faux)));
        }
    }
}

TEST(Dates, ReglagesDepuisLaLocale)
{
    const FormatSettings fr = FormatSettings::depuisLocale(QLocale(QStringLiteral("fr_FR")));
    EXPECT_EQ(fr.separateurDecimal, QLatin1Char(','));
    EXPECT_EQ(fr.formatDateCourt, QStringLiteral("dd/MM/yyyy"));
    const FormatSettings en = FormatSettings::depuisLocale(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(en.separateurDecimal, QLatin1Char('.'));
    EXPECT_EQ(en.formatDateCourt, QStringLiteral("M/d/yyyy"));
    const FormatSettings c = FormatSettings::depuisLocale(QLocale::c());
    EXPECT_EQ(c.formatDateCourt, QStringLiteral("dd/MM/yyyy"));
}

TEST(Arrondi, DemiVersLePair)
{
    EXPECT_EQ(Round(0.5), 0);
    EXPECT_EQ(Round(1.5), 2);
    EXPECT_EQ(Round(2.5), 2);
    EXPECT_EQ(Round(-2.5), -2);
    EXPECT_EQ(Round(2.51), 3);
    // A value beyond the range of int is held at the largest int.
    EXPECT_EQ(Round(1e12), std::numeric_limits<int>::max());
}

TEST(Windows1252, AllerRetour)
{
    // Byte 81 has no character in the code page; it becomes U+0081 so that writing the text back
    // restores the same byte.
    const QByteArray octets("Carri\xE8re \x80 \x9C\x81");
    const QString texte = DepuisWindows1252(octets);
    EXPECT_EQ(texte, QString::fromUtf8("Carrière € œ\u0081"));
    EXPECT_EQ(VersWindows1252(texte), octets);
    EXPECT_EQ(VersWindows1252(QString::fromUtf8("→")), QByteArray("?"));
}

TEST(Windows1252, CaracteresQueLaPageNePeutTenir)
{
    EXPECT_TRUE(HorsWindows1252(QString::fromUtf8("Palier é€Œ ? ÿ")).isEmpty());
    // Each character is listed once, in order of first appearance: the second Ł adds nothing, and
    // the emoji, two UTF-16 units, stays whole.
    EXPECT_EQ(HorsWindows1252(QString::fromUtf8("Palier ≥2 Łódź Ł 😀")),
              QStringList({QString::fromUtf8("≥"), QString::fromUtf8("Ł"), QString::fromUtf8("ź"),
                           QString::fromUtf8("😀")}));
}
