/*
 * Checks the Vantrel import and export, from the helpers that cut up one line to whole files on
 * disk. Imported text has two heading lines, then blocks of twelve lines followed by points, which
 * become coordinates relative to a fixed hole top. Export goes the other way and writes drops and
 * offsets measured from the first face point. Import errors must name the line, so the small
 * builders below give blocks of known length.
 */
#include "files/LectureDonneeSimpleVantrel.h"
#include "files/LectureFichierDravikVantrel.h"
#include "files/SauvegardeReleveVantrel.h"
#include "format/DateTexte.h"
#include "format/ErreurConversion.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

using namespace talvex;
using ::testing::HasSubstr;

namespace
{

const FormatSettings virgule = FormatSettings::francais();

// A block of the import layout: B1, B2, B3 with the inclination, nine ignored lines, the points.
QByteArray bloc(const QByteArray &b1, const QByteArray &inclinaison, const QByteArrayList &points)
{
    QByteArray t = b1 + "\r\nTir du 12\r\nInclinaison : " + inclinaison + "\r\n";
    for (int n = 4; n <= 12; ++n)
        t += "ignoree " + QByteArray::number(n) + " : x\r\n";
    return t + points.join("\r\n") + "\r\n";
}

QByteArray fichier(const QByteArray &blocs, const QByteArray &date = "25122010")
{
    return "Chantier : Carri\xe8re\tNord\r\nDate :\t" + date + "\r\n" + blocs;
}

std::unique_ptr<TReleve> importe(const QByteArray &contenu)
{
    auto releve = std::make_unique<TReleve>();
    LectureTexteVantrel(contenu, *releve, virgule);
    return releve;
}

void attendPoint(const TPoint &p, double x, double y, double z)
{
    EXPECT_DOUBLE_EQ(p.X, x);
    EXPECT_DOUBLE_EQ(p.Y, y);
    EXPECT_DOUBLE_EQ(p.Z, z);
}

// Returns the error text, or a word that none of the expected messages contains. Input accepted by
// mistake thus fails the substring check with a readable result.
std::string messageDe(const QByteArray &contenu)
{
    try {
        importe(contenu);
    } catch (const ErreurConversion &e) {
        return e.message().toStdString();
    }
    return "accepté";
}

} // namespace

TEST(LignesVantrel, ValeurApresDeuxPointsDateEtJetons)
{
    EXPECT_EQ(LectureDonneeSimpleVantrel(QStringLiteral("Chantier x: \t Nord Est")),
              QStringLiteral("Nord"));
    EXPECT_EQ(LectureDonneeSimpleVantrel(QStringLiteral("a:b:c")), QStringLiteral("b:c"));
    EXPECT_EQ(LectureDateVantrel(QStringLiteral("Date :  25122010")), QStringLiteral("25/12/2010"));
    // The date is the first eight characters after the blanks, cut 2, 2 and 4 without a check.
    // 25/12/2010 is shortened to 25/12/20 and becomes 25, /1 and 2/20. The import refuses the
    // result later, as it is no date.
    EXPECT_EQ(LectureDateVantrel(QStringLiteral("Date : 25/12/2010")),
              QStringLiteral("25//1/2/20"));
    const QString ligne = QStringLiteral("p3 \t2,5  4,0");
    // Positions count from 1. Starting at 3, the call skips the space and the tab, takes
    // characters 5 to 7 and leaves 8, just past the value. Once the line is used up, the position
    // stays at its length plus 1.
    int position = 3;
    EXPECT_EQ(LectureDonneesMultipleVantrel(ligne, position), QStringLiteral("2,5"));
    EXPECT_EQ(position, 8);
    EXPECT_EQ(LectureDonneesMultipleVantrel(ligne, position), QStringLiteral("4,0"));
    EXPECT_EQ(LectureDonneesMultipleVantrel(ligne, position), QString());
    EXPECT_EQ(position, ligne.size() + 1);
}

TEST(LectureTexteVantrel, BlocsPointsEtArrondiDeLInclinaison)
{
    // The first token of a point line is dropped, the second is taken off the height 20 and the
    // third off the distance 100. So 3 2,5 4,0 gives X = 96 and Z = 17.5, and further tokens are
    // ignored. The hole top itself fills point 1. The inclination rounds half to even: 12,5 gives
    // 12 and 13,5 gives 14.
    const auto releve =
        importe(fichier(bloc("Profil : 7", "12,5", {"3 2,5 4,0", "p4\t5,0\t3,5 x"}) +
                        bloc("P : 8", "13,5", {"1 1 1"})));
    EXPECT_EQ(releve->Chantier, QStringLiteral("Carrière"));
    EXPECT_EQ(releve->Date, JourDepuisDate(QDate(2010, 12, 25)));
    const TProfil &p7 = releve->ProfilTrous[1];
    EXPECT_EQ(p7.NumeroFront, 1);
    EXPECT_EQ(p7.NumeroTrou, 7);
    EXPECT_EQ(p7.Inclinaison, 12);
    attendPoint(p7.TeteTrou, 100, 0, 20);
    attendPoint(p7.PointsFront[1], 100, 0, 20);
    attendPoint(p7.PointsFront[2], 96, 0, 17.5);
    attendPoint(p7.PointsFront[3], 96.5, 0, 15); // lower-case "p": a point, not a block
    EXPECT_TRUE(p7.PointsFront[4].estVide());
    EXPECT_EQ(releve->ProfilTrous[2].NumeroTrou, 8);
    EXPECT_EQ(releve->ProfilTrous[2].Inclinaison, 14);
    EXPECT_EQ(releve->ProfilTrous[3].NumeroFront, 0);
}

TEST(LectureTexteVantrel, LigneVideTermineLImport)
{
    // The blank line ends the whole import, not just the block: the point 2 2 2 and the profile
    // after it must both be missing.
    const auto releve = importe(
        fichier(bloc("Profil : 1", "10", {"1 1 1", "", "2 2 2"}) + bloc("P : 2", "10", {"1 1 1"})));
    attendPoint(releve->ProfilTrous[1].PointsFront[2], 99, 0, 19);
    EXPECT_TRUE(releve->ProfilTrous[1].PointsFront[3].estVide());
    EXPECT_EQ(releve->ProfilTrous[2].NumeroTrou, 0);
}

TEST(LectureTexteVantrel, CapaciteDeCentProfilsDeQuatreVingtDixNeufLignes)
{
    QByteArrayList points;
    for (int k = 1; k <= 99; ++k)
        points += QByteArray::number(k) + " 0,1 1";
    QByteArray blocs;
    for (int i = 1; i <= 100; ++i)
        blocs += bloc("P : " + QByteArray::number(i), "10", points);
    // The hole top takes point slot 1, so 99 lines fill the hundred slots.
    const auto releve = importe(fichier(blocs));
    EXPECT_EQ(releve->ProfilTrous[100].NumeroTrou, 100);
    attendPoint(releve->ProfilTrous[100].PointsFront[100], 99, 0, 19.9);

    EXPECT_THAT(messageDe(fichier(blocs + bloc("P : 101", "10", {"1 1 1"}))),
                HasSubstr("ligne 11103 : un 101e profil commence"));
    EXPECT_THAT(messageDe(fichier(bloc("P : 5", "10", points + QByteArrayList{"100 1 1"}))),
                HasSubstr("ligne 114 : une 100e ligne de points dans le profil 5"));
}

TEST(LectureTexteVantrel, FichierIllisibleArreteAvecSaLigne)
{
    const QByteArray bon = bloc("Profil : 1", "10", {"1 1 1"});
    const struct {
        QByteArray contenu;
        const char *message;
    } cas[] = {
        {"", "ligne 1 : « : » manquant avant la valeur."},
        {fichier(bon, "25/12/2010"), "ligne 2 : '25//1/2/20' n'est pas une date correcte."},
        {fichier(bon, "2512201"),
         "ligne 2 : date attendue après « : » en huit caractères jjmmaaaa"},
        {"Chantier : x\r\nDate 25122010\r\n" + bon, "ligne 2 : « : » manquant"},
        {fichier("Profil 1\r\n"), "ligne 3 : « : » manquant avant la valeur."},
        {fichier(bloc("Profil : 1a", "10", {"1 1 1"})),
         "ligne 3 : '1a' n'est pas une valeur entière"},
        {fichier(bloc("Profil : 1", "1.5", {"1 1 1"})),
         "ligne 5 : '1.5' n'est pas une valeur en virgule flottante"},
        {fichier(bloc("Profil : 1", "10", {"1 1"})), "ligne 15 : ligne de point attendue"},
        {fichier(bloc("Profil : 1", "10", {"1"})), "ligne 15 : ligne de point attendue"},
        {fichier(bloc("Profil : 1", "10", {"1 1 1", "2 x 1"})),
         "ligne 16 : 'x' n'est pas une valeur en virgule flottante"},
        {fichier("Profil : 1\r\nB2\r\nI : 2\r\nB4\r\n"),
         "ligne 15 (après la fin) : ligne de point"},
    };
    for (const auto &c : cas)
        EXPECT_THAT(messageDe(c.contenu), HasSubstr(std::string("Fichier Vantrel, ") + c.message))
            << c.contenu.toStdString();
}

TEST(LectureFichierDravikVantrel, LitLeFichierOuDitPourquoiNon)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("import.txt"));
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(fichier(bloc("Profil : 4", "10", {"1 1 1"})));
    // Closing flushes the buffered bytes, which the import needs because it opens the file by
    // name.
    f.close();
    TReleve releve;
    LectureFichierDravikVantrel(nom, releve, virgule);
    EXPECT_EQ(releve.ProfilTrous[1].NumeroTrou, 4);
    EXPECT_THAT([&] { LectureFichierDravikVantrel(nom + "x", releve, virgule); },
                ::testing::ThrowsMessage<ErreurConversion>(
                    HasSubstr("Impossible de lire le fichier « " + (nom + "x").toStdString() +
                              " » : fichier ou dossier inexistant")));
}

namespace
{

// Hole 7 seen from the station along X: top at 50 m, then a point 1,5 m nearer and one
// 0,25 m farther than the top.
void profilSeptATroisPoints(TProfil &p)
{
    p.NumeroTrou = 7;
    p.NumeroFront = 1;
    p.PointsFront[1] = {50, 0, 12};
    p.PointsFront[2] = {48.5, 0, 9.5};
    p.PointsFront[3] = {50.25, 0, 0.125};
    // The hole points are set because a profile's face points are exported along with them.
    for (int i = 1; i <= 3; ++i)
        p.PointsTrou[i] = {52, 0, p.PointsFront[i].Z};
}

} // namespace

TEST(TexteReleveVantrel, SixLignesParProfilEtArretAuProfilZero)
{
    auto releve = std::make_unique<TReleve>();
    profilSeptATroisPoints(releve->ProfilTrous[1]);
    releve->ProfilTrous[3].NumeroTrou = 9; // after a hole numbered 0: not written
    // The first face point is the origin and gives the line of zeros. Point 2 is 12 - 9.5 = 2,50
    // lower and 1,50 nearer. Point 3 is 11.875 lower, written 11,88, and 0,25 farther, hence the
    // minus sign.
    EXPECT_EQ(TexteReleveVantrel(*releve, QStringLiteral("C:\\tir\\export.txt"), virgule),
              QStringLiteral("Titre:    C:\\tir\\export.txt\r\n"
                             "Profil :\t7\r\n"
                             "PT\tBanquette\tProfondeur\r\n"
                             "0\t0\t0\t\r\n"
                             "1\t2,50\t1,50\t\r\n"
                             "2\t11,88\t-0,25\t\r\n"
                             "\r\n"));
}

TEST(TexteReleveVantrel, ProfilSansPointDeFaceEtDecalageNulNegatif)
{
    auto releve = std::make_unique<TReleve>();
    releve->ProfilTrous[1].NumeroTrou = 1;
    releve->ProfilTrous[2].NumeroTrou = 2;
    releve->ProfilTrous[2].PointsFront[1] = {0, 30, 5};
    // Both points are 30 m from the station but not in the same direction. The offset is the
    // horizontal distance between them, the root of 30² + 30², or 42,43. Its sign is plus when the
    // point is nearer than the first one, and minus at equal distance as well.
    releve->ProfilTrous[2].PointsFront[2] = {30, 0, 5};
    releve->ProfilTrous[2].PointsTrou[1] = {0, 31, 5};
    releve->ProfilTrous[2].PointsTrou[2] = {31, 0, 5};
    EXPECT_EQ(TexteReleveVantrel(*releve, QStringLiteral("t"), virgule),
              QStringLiteral("Titre:    t\r\n"
                             "Profil :\t1\r\nPT\tBanquette\tProfondeur\r\n0\t0\t0\t\r\n\r\n"
                             "Profil :\t2\r\nPT\tBanquette\tProfondeur\r\n0\t0\t0\t\r\n"
                             "1\t0,00\t-42,43\t\r\n\r\n"));
}

TEST(SauvegardeReleveVantrel, EcritLeCheminCompletOuSignaleLEchec)
{
    QTemporaryDir dossier;
    auto releve = std::make_unique<TReleve>();
    profilSeptATroisPoints(releve->ProfilTrous[1]);
    const QString nom = dossier.filePath(QStringLiteral("é.txt"));
    SauvegardeReleveVantrel(*releve, nom, virgule);
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray contenu = f.readAll();
    EXPECT_TRUE(
        contenu.startsWith("Titre:    " + QDir::toNativeSeparators(nom).toLatin1() + "\r\n"));
    // One title line and the six lines of the single profile make seven line ends.
    EXPECT_EQ(contenu.count("\r\n"), 7);
    // The folder absent doesn't exist, and the save must report that instead of creating it.
    EXPECT_THAT(
        [&] { SauvegardeReleveVantrel(*releve, dossier.filePath("absent/x.txt"), virgule); },
        ::testing::ThrowsMessage<ErreurConversion>(HasSubstr("Impossible d'enregistrer")));
}
