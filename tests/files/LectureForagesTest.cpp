/*
 * Checks the reading of drilling stations from semicolon-separated text. The survey passed along
 * decides which holes exist, so a row for an unknown front and hole is refused. Accepted rows are
 * grouped by hole and sorted by depth, whatever their order in the text. Errors must give the line
 * number, and the name of the companion file is derived from the survey's name.
 */
#include "files/LectureForages.h"
#include "format/ErreurConversion.h"

#include <gtest/gtest.h>

#include <memory>

using namespace talvex;

namespace
{

std::unique_ptr<TReleve> DeuxTrous()
{
    auto r = std::make_unique<TReleve>();
    for (int i = 1; i <= 2; ++i) {
        r->ProfilTrous[i].NumeroFront = 1;
        r->ProfilTrous[i].NumeroTrou = 10 + i;
        r->ProfilTrous[i].PointsFront[1] = {10, 0, 10};
    }
    return r;
}

} // namespace

TEST(LectureForages, StationsTrieesSeparateursEtCodage)
{
    const auto r = DeuxTrous();
    // Header, Windows-1252 (é as 0xE9), both separators, stations out of order, a blank line.
    const QByteArray texte = "Front;Trou;Profondeur;Inclinaison;Azimut (\xE9)\r\n"
                             "1;11;6,5;12;190.5\r\n"
                             "1;11;0;10;190\r\n"
                             "\r\n"
                             "1;12; 3 ;10,25;0\r\n";
    // Hole 11 has depth 6,5 before 0 in the text, so the checks on stations 0 and 1 prove the
    // sorting. French settings must take 190.5 as well as 10,25.
    const Forages f = LectureForages(texte, *r, FormatSettings::francais());
    ASSERT_EQ(f.trous.size(), 2u);
    ASSERT_EQ(f.trous[0].stations.size(), 2u);
    EXPECT_EQ(f.trous[0].stations[0].profondeur, 0);
    EXPECT_EQ(f.trous[0].stations[1].profondeur, 6.5);
    EXPECT_EQ(f.trous[0].stations[1].azimut, 190.5);
    EXPECT_EQ(f.trous[1].stations[0].inclinaison, 10.25);
    EXPECT_EQ(f.du(r->ProfilTrous[2]), &f.trous[1]);

    // UTF-8 with a byte-order mark and no header.
    const Forages u = LectureForages("\xEF\xBB\xBF"
                                     "1;12;1.5;0;0\n",
                                     *r, FormatSettings::anglais());
    // Hole 12 comes first here because hole 11 has no row. The literal above is split after the
    // byte-order mark because the digit 1 would otherwise extend the \xBF escape.
    EXPECT_EQ(u.trous[0].stations[0].profondeur, 1.5);
}

TEST(LectureForages, RefusAvecNumeroDeLigne)
{
    const auto r = DeuxTrous();
    const char *entete = "Front;Trou;Profondeur;Inclinaison;Azimut\n1;11;0;10;190\n";
    struct Cas {
        QByteArray ligne;
        QString message;
    } cas[] = {
        {"1;13;2;10;190", QStringLiteral("ligne 3 : le relevé n'a pas de trou 13 au front 1")},
        {"2;11;2;10;190", QStringLiteral("ligne 3 : le relevé n'a pas de trou 11 au front 2")},
        {"1;11;deux;10;190", QStringLiteral("ligne 3 : « deux » n'est pas un nombre")},
        {"1;x;2;10;190", QStringLiteral("ligne 3 : « x » n'est pas un numéro")},
        {"1;11;-0,5;10;190", QStringLiteral("ligne 3 : profondeur négative (-0,5)")},
        {"1;11;2;180,5;190", QStringLiteral("ligne 3 : inclinaison hors de 0 à 180° (180,5)")},
        {"1;11;2;10", QStringLiteral("ligne 3 : 4 champs au lieu de 5")},
        {"1;11;2;10;190;", QStringLiteral("ligne 3 : 6 champs au lieu de 5")},
    };
    for (const Cas &c : cas) {
        try {
            LectureForages(QByteArray(entete) + c.ligne + "\n1;12;0;0;0\n", *r,
                           FormatSettings::francais());
            ADD_FAILURE() << c.ligne.constData();
        } catch (const ErreurConversion &e) {
            EXPECT_TRUE(e.message().contains(c.message)) << e.what();
        }
    }
    // A header without any station is an error too, not an empty result.
    EXPECT_THROW(LectureForages("Front;Trou;Profondeur;Inclinaison;Azimut\n", *r,
                                FormatSettings::francais()),
                 ErreurConversion);
}

TEST(LectureForages, NomAssocie)
{
    EXPECT_EQ(NomForagesAssocie(QStringLiteral("/tmp/a/chantier.rel")),
              QStringLiteral("/tmp/a/chantier.forages.csv"));
}
