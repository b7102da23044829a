/*
 * Checks the navigation CSV byte for byte, from a small survey through PlanDeForation to
 * TexteCsvNavigation, then two fields at their limits.
 */
#include "rapports/CsvNavigation.h"

#include "EssaiForation.h"

#include <QList>
#include <gtest/gtest.h>

using namespace talvex;

TEST(CsvNavigation, Octets)
{
    ParametresTir p;
    p.est = 1000;
    p.nord = 5000;
    p.altitude = 200;
    p.gisement = 237.5;
    p.diametre = 89.5;
    // The azimuth is the hole's direction plus the bearing: 270 + 237.5 - 360 = 147.5. The
    // vertical hole gets one too, with its foot right under its head.
    EXPECT_EQ(TexteCsvNavigation(PlanDeForation(ContexteTir(*DeuxTrous(), p), std::nullopt)),
              QByteArray("Nom,X,Y,Z,Azimut,Inclinaison,Longueur,XPied,YPied,ZPied,Diametre\r\n"
                         "F1-T3,980.820,5011.495,215.000,147.50,10.00,12.000,981.940,5009.737,"
                         "203.182,89.5\r\n"
                         "F2-T4,983.881,5025.302,212.000,147.50,0.00,10.000,983.881,5025.302,"
                         "202.000,89.5\r\n"));
}

// An azimuth that rounds to 360 is written 0; an unknown diameter is an empty field.
TEST(CsvNavigation, AzimutArrondiEtDiametreInconnu)
{
    ParametresTir p;
    // 270 + 89.996 = 359.996, which two decimals would turn into 360.00.
    p.gisement = 89.996;
    const QByteArray texte = TexteCsvNavigation(PlanDeForation(ContexteTir(*UnTrou(), p), 1));
    // split() keeps empty fields, so the missing diameter still counts as the eleventh.
    const QList<QByteArray> champs = texte.split('\n').at(1).trimmed().split(',');
    ASSERT_EQ(champs.size(), 11);
    EXPECT_EQ(champs[4], "0.00");
    EXPECT_EQ(champs[10], "");
}
