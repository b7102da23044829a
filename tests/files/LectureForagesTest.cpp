/*
 * Checks the reading of drill-hole stations from semicolon-separated text, matched against a small
 * survey of two holes. Each row names a front and a hole that the survey must know, and its depth
 * is held against that hole's drilled length. The bytes must decode as UTF-8 or Windows-1252
 * before rows and fields mean anything. Refusals come as ErreurConversion, with lines counted from
 * the top of the file, header included.
 */
#include "files/LectureForages.h"
#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace talvex;

namespace
{

// Holes are stored from index 1, so ProfilTrous[1] is hole 11 and ProfilTrous[2] is hole 12, both
// on front 1.
std::unique_ptr<TReleve> DeuxTrous()
{
    auto r = std::make_unique<TReleve>();
    for (int i = 1; i <= 2; ++i) {
        r->ProfilTrous[i].NumeroFront = 1;
        r->ProfilTrous[i].NumeroTrou = 10 + i;
        // Sets the depth limit of the stations: 10,004 is accepted in one test, 10,01 refused in
        // another.
        r->ProfilTrous[i].LongueurForee = 10;
        r->ProfilTrous[i].PointsFront[1] = {10, 0, 10};
    }
    return r;
}

const QByteArray Entete = "Front;Trou;Profondeur;Inclinaison;Azimut\n";

QByteArray Encode(QStringEncoder::Encoding codage, const QByteArray &utf8, bool marque)
{
    QStringEncoder encodeur(codage, marque ? QStringEncoder::Flag::WriteBom
                                           : QStringEncoder::Flag::Default);
    // The encoding happens when the result is turned into the returned QByteArray, while encodeur
    // still exists. The mark, if asked for, comes out ahead of the first character.
    return encodeur(QString::fromUtf8(utf8));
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
                             "1;12; 3 ;10,25;0\r\n"
                             "1;12;10,004;10;360\r\n";
    const Forages f = LectureForages(texte, *r, FormatSettings::francais());
    // Stops the test before the indexing below if a hole is missing.
    ASSERT_EQ(f.trous.size(), 2u);
    ASSERT_EQ(f.trous[0].stations.size(), 2u);
    // The station at 6,5 comes first in the file; the one at 0 comes first once sorted by depth.
    EXPECT_EQ(f.trous[0].stations[0].profondeur, 0);
    EXPECT_EQ(f.trous[0].stations[1].profondeur, 6.5);
    EXPECT_EQ(f.trous[0].stations[1].azimut, 190.5);
    EXPECT_EQ(f.trous[1].stations[0].inclinaison, 10.25);
    // Compared by address: the second survey hole must lead to the entry inside f.trous, not to a
    // copy.
    EXPECT_EQ(f.du(r->ProfilTrous[2]), &f.trous[1]);

    // UTF-8 with a byte-order mark and no header.
    const Forages u = LectureForages("\xEF\xBB\xBF"
                                     "1;12;1.5;0;0\n",
                                     *r, FormatSettings::anglais());
    // The literal above is split after the mark because a digit following \xBF would join the
    // escape.
    EXPECT_EQ(u.trous[0].stations[0].profondeur, 1.5);
}

TEST(LectureForages, RefusAvecNumeroDeLigne)
{
    const auto r = DeuxTrous();
    // A faulty third line between two good ones.
    const auto entre = [](const QByteArray &ligne) {
        return Entete + "1;11;0;10;190\n" + ligne + "\n1;12;0;0;0\n";
    };
    const QString pasUnTexte =
        QStringLiteral("Le fichier de forages n'est pas un texte UTF-8 ou Windows-1252 (%1)");
    const QString marque = pasUnTexte.arg("il commence par la marque d'un texte UTF-16");
    // Messages may be given in part, as they are searched within the whole. The row with an
    // embedded nul needs an explicit length: 13 characters and the nul make 14, where a plain
    // literal would stop short. In the runaway field, the escaped control character counts as one
    // of the characters quoted, which leaves LongueurCitationMaximale - 1 nines.
    struct Cas {
        QByteArray fichier;
        QString message;
    } cas[] = {
        {entre("1;13;2;10;190"),
         QStringLiteral("ligne 3 : le relevé n'a pas de trou 13 au front 1")},
        {entre("2;11;2;10;190"),
         QStringLiteral("ligne 3 : le relevé n'a pas de trou 11 au front 2")},
        {entre("1;11;deux;10;190"), QStringLiteral("ligne 3 : « deux » n'est pas un nombre")},
        {entre("1;x;2;10;190"), QStringLiteral("ligne 3 : « x » n'est pas un numéro")},
        {entre("1;11;-0,5;10;190"), QStringLiteral("ligne 3 : profondeur négative (-0,5)")},
        {entre("1;11;10,01;10;190"),
         QStringLiteral(
             "ligne 3 : profondeur 10,01 au-delà des 10,00 m forés du trou 11 au front 1")},
        {entre("1;11;1e308;10;190"), QStringLiteral("ligne 3 : profondeur 1e308 au-delà")},
        {entre("1;11;2;180,5;190"),
         QStringLiteral("ligne 3 : inclinaison hors de 0 à 180° (180,5)")},
        {entre("1;11;2;10;720"), QStringLiteral("ligne 3 : azimut hors de 0 à 360° (720)")},
        {entre("1;11;2;10;-1e308"), QStringLiteral("ligne 3 : azimut hors de 0 à 360° (-1e308)")},
        {entre("1;11;2;10"), QStringLiteral("ligne 3 : 4 champs au lieu de 5")},
        {entre("1;11;2;10;190;"), QStringLiteral("ligne 3 : 6 champs au lieu de 5")},
        // A runaway field is quoted short, its control characters escaped.
        {entre("1;11;\x1b" + QByteArray(1000, '9') + ";10;190"),
         QStringLiteral("ligne 3 : « \\x1b%1… » n'est pas un nombre")
             .arg(QString(LongueurCitationMaximale - 1, QLatin1Char('9')))},
        {Encode(QStringEncoder::Utf16LE, entre("1;11;2;10;190"), true), marque},
        {Encode(QStringEncoder::Utf16BE, entre("1;11;2;10;190"), true), marque},
        {Encode(QStringEncoder::Utf16LE, entre("1;11;2;10;190"), false),
         pasUnTexte.arg("octet nul à la ligne 1, comme en UTF-16")},
        {entre(QByteArray("1;11;2;10;190\0", 14)),
         pasUnTexte.arg("octet nul à la ligne 3, comme en UTF-16")},
        // Not UTF-8 (é as 0xE9), so Windows-1252, which has no 0x81.
        {entre("1;11;2;10;190 \xE9\x81"), pasUnTexte.arg("octet 0x81 à la ligne 3")},
        {Entete, QStringLiteral("Le fichier de forages ne contient aucune station")},
    };
    for (const Cas &c : cas) {
        try {
            LectureForages(c.fichier, *r, FormatSettings::francais());
            ADD_FAILURE() << c.fichier.constData();
        } catch (const ErreurConversion &e) {
            EXPECT_TRUE(e.message().contains(c.message)) << e.what();
        }
    }
}

TEST(LectureForages, FichierTropGrandNommeCommeTel)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("enorme.forages.csv"));
    {
        // The inner scope closes the file before it is read.
        QFile fichier(nom);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        // The content reads as nul bytes, which would be refused as UTF-16 if it were examined;
        // the message expected below is about size, so the size has to be tested first.
        ASSERT_TRUE(fichier.resize(20 * 1024 * 1024)); // sparse: costs no disk
    }
    try {
        ChargementForages(nom, *DeuxTrous(), FormatSettings::francais());
        ADD_FAILURE();
    } catch (const ErreurConversion &e) {
        EXPECT_TRUE(e.message().endsWith(u"bien plus qu'un fichier de forages n'en occupe"))
            << e.what();
    }
}

TEST(LectureForages, NomAssocie)
{
    EXPECT_EQ(NomForagesAssocie(QStringLiteral("/tmp/a/chantier.rel")),
              QStringLiteral("/tmp/a/chantier.forages.csv"));
}
