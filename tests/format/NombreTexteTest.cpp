/*
 * Checks numbers written as text and read back, under settings with a decimal point or a comma.
 * Writing takes a number of significant digits and a number of decimals, and reading is strict:
 * faulty text raises an exception that quotes it. One test chains the two directions, because a
 * field's text is later parsed again and must give the number it shows.
 */
#include "format/NombreTexte.h"
#include "format/ErreurConversion.h"

#include <gtest/gtest.h>

using namespace talvex;

namespace
{

const FormatSettings point{QLatin1Char('.'), QStringLiteral("M/d/yyyy")};
const FormatSettings virgule = FormatSettings::francais();

struct CasFixe {
    double valeur;
    int precision;
    int chiffres;
    const char *attendu;
};

} // namespace

TEST(FloatToStrF, ArrondiExactEtNotationScientifique)
{
    // The precision is applied as well as the decimals: 123.4 with 3 digits is 123, then padded to
    // 123.0. An integer part longer than the precision switches to scientific notation, judged
    // after rounding: 999.96 becomes 1000, so 3 digits give 1E3 and 4 give 1000.0. Exact ties go
    // away from zero, as 0.25 to 0.3, but 0.15 is stored slightly below the tie and gives 0.1.
    const CasFixe cas[] = {
        {0, 3, 2, "0.00"},
        {15.24, 3, 1, "15.2"},
        {123.4, 3, 1, "123.0"},
        {123.46, 4, 1, "123.5"},
        {3.26, 4, 1, "3.3"},
        {0.25, 3, 1, "0.3"},
        {0.15, 3, 1, "0.1"},
        {2.675, 4, 2, "2.67"},
        {-45.6797, 6, 3, "-45.680"},
        {-0.04, 3, 1, "0.0"},
        {1234.5, 3, 1, "1.23E3"},
        {1000, 3, 1, "1E3"},
        {123456.789, 4, 2, "1.235E5"},
        {999.96, 3, 1, "1E3"},
        {999.96, 4, 1, "1000.0"},
        {0.006, 3, 2, "0.01"},
        {0.004, 3, 2, "0.00"},
        {-0.0, 3, 1, "0.0"},
        {74.871, 5, 2, "74.87"},
        {-1.5, 6, 0, "-2"},
        {12.34, 3, 1, "12.3"},
        {-1234.5, 3, 1, "-1.23E3"},
        {1e20, 6, 3, "1E20"},
        {0.5, 6, 3, "0.500"},
    };
    for (const CasFixe &c : cas)
        EXPECT_EQ(FloatToStrF(c.valeur, c.precision, c.chiffres, point),
                  QString::fromLatin1(c.attendu))
            << c.valeur << " " << c.precision << " " << c.chiffres;
}

// One rule for the parameters' fields and pages, the messages' bounds and other programs'
// files: FloatToStrF's exact rounding, no trailing zero, no negative zero.
TEST(AuPlusTroisDecimales, ZerosFinauxRetires)
{
    const struct {
        double valeur;
        const char *point;
        const char *virgule;
    } cas[] = {{115, "115", "115"},
               {2.875, "2.875", "2,875"},
               {89.5, "89.5", "89,5"},
               {2.0005, "2.001", "2,001"},
               {1.0004, "1", "1"},
               {-0.0004, "0", "0"},
               {10000000, "10000000", "10000000"},
               {-3.25, "-3.25", "-3,25"}};
    for (const auto &c : cas) {
        // The second argument is the settings constant of the namespace; c.point is the expected
        // text of the same name.
        EXPECT_EQ(AuPlusTroisDecimales(c.valeur, point), QString::fromLatin1(c.point)) << c.valeur;
        EXPECT_EQ(AuPlusTroisDecimales(c.valeur, virgule), QString::fromLatin1(c.virgule))
            << c.valeur;
    }
}

TEST(FloatToStrF, SeparateurDesReglages)
{
    EXPECT_EQ(FloatToStrF(-45.6797, 6, 3, virgule), QStringLiteral("-45,680"));
    EXPECT_EQ(FloatToStrF(1234.5, 3, 1, virgule), QStringLiteral("1,23E3"));
}

TEST(StrToFloat, GrammaireEtMessages)
{
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral("3,5"), virgule), 3.5);
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral(" -0,25 "), virgule), -0.25);
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral("1,23E3"), virgule), 1230);
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral("1E3"), point), 1000);
    EXPECT_DOUBLE_EQ(StrToFloat(QStringLiteral("+7"), point), 7);
    // Blanks are accepted around a number but not inside it, the point is refused when the
    // settings use a comma, and 1e999 fails because it exceeds the range of a double.
    for (const char *faux : {"3.5", "", "abc", "1,2,3", ",", "1E", "1 2", "1e999"}) {
        try {
            StrToFloat(QString::fromLatin1(faux), virgule);
            ADD_FAILURE() << faux;
        } catch (const ErreurConversion &e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte")
                          .arg(QString::fromLatin1(faux)));
        }
    }
}

// What a field shows reads back as the number shown: rounded to the precision, written with
// two decimals, or in scientific notation when the integer part has more digits.
TEST(FloatToStrF, RelectureDuTexteEcrit)
{
    struct Cas {
        double valeur;
        int precision;
        const char *texte;
        double relu;
    };
    // relu is the rounded number, not valeur: 98765.4321 with 6 digits keeps 98765.4, and the last
    // zero of 98765,40 is only padding. With 3 digits it is written 9,88E4 and reads back as
    // 98800.
    const Cas cas[] = {
        {0.1, 3, "0,10", 0.1},
        {-12.345, 3, "-12,30", -12.3},
        {-12.345, 4, "-12,35", -12.35},
        {-12.345, 6, "-12,35", -12.35},
        {1234.5, 3, "1,23E3", 1230},
        {1234.5, 4, "1235,00", 1235},
        {1234.5, 6, "1234,50", 1234.5},
        {98765.4321, 3, "9,88E4", 98800},
        {98765.4321, 4, "9,877E4", 98770},
        {98765.4321, 6, "98765,40", 98765.4},
        {1e-7, 6, "0,00", 0},
    };
    for (const Cas &c : cas) {
        const QString texte = FloatToStrF(c.valeur, c.precision, 2, virgule);
        EXPECT_EQ(texte, QString::fromLatin1(c.texte)) << c.valeur << " " << c.precision;
        EXPECT_DOUBLE_EQ(StrToFloat(texte, virgule), c.relu) << c.texte;
    }
}

TEST(StrToInt, EntiersEtMessage)
{
    EXPECT_EQ(StrToInt(QStringLiteral("12")), 12);
    EXPECT_EQ(StrToInt(QStringLiteral("-3")), -3);
    // A decimal number is refused, not truncated, and 99999999999 has only digits but doesn't fit
    // a 32-bit int.
    for (const char *faux : {"", "1,5", "x", "99999999999"}) {
        try {
            StrToInt(QString::fromLatin1(faux));
            ADD_FAILURE() << faux;
        } catch (const ErreurConversion &e) {
            EXPECT_EQ(e.message(), QStringLiteral("'%1' n'est pas une valeur entière correcte")
                                       .arg(QString::fromLatin1(faux)));
        }
    }
}
