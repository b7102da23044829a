/*
 * Checks the processed-survey writer and reader against literal bytes, against each other and
 * against damaged input. Surveys are built in memory, saved into a temporary folder with
 * SauvegardeReleve, then compared as bytes or read back with LectureFichierDonneesTraitees. Hole
 * points must be filled before a save, or the face points don't reach the file. Damaged files come
 * from a valid list of lines changed by an editing function, and the reader must name the file,
 * the line and the reason. The last test saves onto a full disk.
 */
#include "../commun/PetitDisque.h"
#include "files/LectureFichierDonneesTraitees.h"
#include "files/SauvegardeReleve.h"
#include "format/DateTexte.h"
#include "format/ErreurConversion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <unistd.h>

using namespace talvex;

namespace
{

// EXPECT is used because the ASSERT macros return without a value, which a function returning
// QByteArray can't do. If the file doesn't open, the test is marked as failed but the caller
// carries on.
QByteArray octets(const QString &nomFichier)
{
    QFile fichier(nomFichier);
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly)) << nomFichier.toStdString();
    return fichier.readAll();
}

void ecrire(const QString &nomFichier, const QByteArray &contenu)
{
    QFile fichier(nomFichier);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    ASSERT_EQ(fichier.write(contenu), contenu.size());
}

// The writer counts face points by the computed hole points: stand in for the geometry.
void marquerPointsTrou(TReleve &releve)
{
    // Slots are copied whether set or not, so the hole points end where the face points end: with
    // five face points, the sixth hole point stays empty. Call this after the last face point is
    // in place.
    for (TProfil &p : releve.ProfilTrous)
        for (int k = 1; k <= CapaciteListe; ++k)
            p.PointsTrou[k] = p.PointsFront[k];
}

// Several values carry more decimals than the file keeps, so a round trip shows the rounding. Hole
// 1 gets inclination 11 and angle 75.871; point 5 gets Z = 13.02 - 1.25 x 5 = 6.77.
void remplirProfil(TProfil &p, int front, int trou, double recul, int nombrePoints)
{
    p.NumeroFront = front;
    p.NumeroTrou = trou;
    p.Inclinaison = 10 + trou;
    p.Recul = recul;
    p.AngleHorizontal = 74.871 + trou;
    p.Espacement = 4.05;
    p.LongueurForee = 15.24;
    p.CoteReference = 102.37;
    p.Hauteurmire = 1.456;
    p.TeteTrou = {12.3514, -45.6797, 14.2};
    for (int k = 1; k <= nombrePoints; ++k)
        p.PointsFront[k] = {11.38 - 0.1 * k, -42.0887 + 0.2 * k, 13.02 - 1.25 * k};
}

std::unique_ptr<TReleve> releveTroisProfils()
{
    auto r = std::make_unique<TReleve>();
    r->Date = 40537; // 25/12/2010
    r->Chantier = QStringLiteral("Carrière du Pré-Haut");
    r->Orientation = QStringLiteral("Nord-Est");
    remplirProfil(r->ProfilTrous[1], 1, 1, 12.34, 5);
    remplirProfil(r->ProfilTrous[2], 1, 2, 3.5, 2);
    remplirProfil(r->ProfilTrous[3], 2, 1, 1234, 0); // setback written in scientific form
    marquerPointsTrou(*r);
    return r;
}

std::unique_ptr<TReleve> lire(const QString &nomFichier, const FormatSettings &f)
{
    auto r = std::make_unique<TReleve>();
    LectureFichierDonneesTraitees(nomFichier, *r, f);
    return r;
}

} // namespace

TEST(FichierReleve, BlocDExempleOctetPourOctet)
{
    QTemporaryDir dossier;
    auto r = std::make_unique<TReleve>();
    r->Date = 40537;
    r->Chantier = QStringLiteral("Carrière Nord");
    TProfil &p = r->ProfilTrous[1];
    p.NumeroFront = 1;
    p.NumeroTrou = 2;
    p.Inclinaison = 10;
    p.Recul = 3.5;
    p.AngleHorizontal = 74.871;
    p.Espacement = 4;
    p.LongueurForee = 15.24;
    p.Hauteurmire = 1.5;
    p.TeteTrou = {12.351, -45.6797, 14.2};
    p.PointsFront[1] = {11.38, -42.0887, 13.02};
    p.PointsFront[2] = {10.9624, -40.5441, 2.105};
    marquerPointsTrou(*r);
    const QString nom = dossier.filePath(QStringLiteral("exemple.rel"));

    SauvegardeReleve(*r, nom, FormatSettings::francais());

    // The parameter line holds Inclinaison, Recul, AngleHorizontal, Espacement, LongueurForee,
    // CoteReference and Hauteurmire with 0, 1, 2, 1, 1, 1 and 2 decimals: 74.871 gives 74,87 and
    // 15.24 gives 15,2. Coordinates get three. Texts left unset are written as their own label,
    // such as Palier. The è is the single byte 0xE8.
    EXPECT_EQ(octets(nom), QByteArray("25/12/2010\r\nCarri\xe8re Nord\r\nPalier\r\nEmplacement\r\n"
                                      "Orientation\r\nFront :1;\r\nProfil :2;\r\n"
                                      "10;3,5;74,87;4,0;15,2;0,0;1,50;\r\n"
                                      "12,351;-45,680;14,200;\r\n11,380;-42,089;13,020;\r\n"
                                      "10,962;-40,544;2,105;\r\n\r\nFIN RELEVE\r\n"));
}

TEST(FichierReleve, ReleveVideUnBlocDeZeros)
{
    QTemporaryDir dossier;
    auto vide = std::make_unique<TReleve>();
    vide->Date = 40537;
    const QString nom = dossier.filePath(QStringLiteral("vide.rel"));

    SauvegardeReleve(*vide, nom, FormatSettings::francais());

    EXPECT_EQ(octets(nom), QByteArray("25/12/2010\r\nChantier\r\nPalier\r\nEmplacement\r\n"
                                      "Orientation\r\nFront :0;\r\nProfil :0;\r\n"
                                      "0;0,0;0,00;0,0;0,0;0,0;0,00;\r\n0,000;0,000;0,000;\r\n"
                                      "\r\nFIN RELEVE\r\n"));
    // The reader must accept front 0 with profile 0 here, though it refuses a 0 beside a normal
    // number. The blank line right after the hole top means that there are no face points.
    const auto relu = lire(nom, FormatSettings::francais());
    EXPECT_EQ(relu->ProfilTrous[1].NumeroFront, 0);
    EXPECT_TRUE(relu->ProfilTrous[1].PointsFront[1].estVide());
}

class AllerRetour : public testing::TestWithParam<const char *>
{
};

TEST_P(AllerRetour, ValeursArrondiesAuxPrecisionsDuFichier)
{
    const FormatSettings f = FormatSettings::depuisLocale(QLocale(QString::fromLatin1(GetParam())));
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("releve.rel"));
    const auto original = releveTroisProfils();

    SauvegardeReleve(*original, nom, f);
    auto relu = lire(nom, f);

    EXPECT_EQ(relu->Date, 40537);
    EXPECT_EQ(relu->Chantier, original->Chantier);
    EXPECT_EQ(relu->Palier, QStringLiteral("Palier"));
    const TProfil &p = relu->ProfilTrous[1];
    EXPECT_EQ(p.Inclinaison, 11);
    EXPECT_DOUBLE_EQ(p.Recul, 12.3);
    EXPECT_DOUBLE_EQ(p.AngleHorizontal, 75.87);
    EXPECT_DOUBLE_EQ(p.Espacement, 4.0); // the double 4.05 lies just below the tie
    EXPECT_DOUBLE_EQ(p.LongueurForee, 15.2);
    EXPECT_DOUBLE_EQ(p.CoteReference, 102.4);
    EXPECT_DOUBLE_EQ(p.Hauteurmire, 1.46);
    EXPECT_DOUBLE_EQ(p.TeteTrou.X, 12.351);
    EXPECT_DOUBLE_EQ(p.PointsFront[5].Z, 6.77);
    EXPECT_TRUE(p.PointsFront[6].estVide());
    EXPECT_EQ(relu->ProfilTrous[2].NumeroTrou, 2);
    EXPECT_EQ(relu->ProfilTrous[3].NumeroFront, 2);
    // 1234 was written in scientific form with three significant digits, so it comes back as 1230.
    EXPECT_DOUBLE_EQ(relu->ProfilTrous[3].Recul, 1230);
    EXPECT_TRUE(relu->ProfilTrous[3].PointsFront[1].estVide());
    EXPECT_EQ(relu->ProfilTrous[4].NumeroFront, 0);

    // Once rounded, a survey goes through the file unchanged.
    marquerPointsTrou(*relu);
    // The second save uses another name so that both files exist for the comparison. Equal bytes
    // show that rounding an already rounded value changes nothing: 12.3 is written as 12.3 again.
    SauvegardeReleve(*relu, nom + QStringLiteral("2"), f);
    EXPECT_EQ(octets(nom + QStringLiteral("2")), octets(nom));
}

INSTANTIATE_TEST_SUITE_P(FichierReleve, AllerRetour, testing::Values("fr_FR", "en_US"));

TEST(FichierReleve, FichierAPointsLuAvecLaVirgule)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("points.rel"));
    SauvegardeReleve(*releveTroisProfils(), nom, FormatSettings::anglais());

    const auto parPoint = lire(nom, FormatSettings::anglais());
    const auto parVirgule = lire(nom, FormatSettings::francais());

    // 12/25/2010 is no day/month/year date: read month first, not an error.
    EXPECT_EQ(parVirgule->Date, parPoint->Date);
    // Without hole points, face points could be missing from both texts, and the comparison would
    // pass without having compared them. Using the same settings for both texts leaves only
    // differences in the values.
    marquerPointsTrou(*parPoint);
    marquerPointsTrou(*parVirgule);
    EXPECT_EQ(TexteReleve(*parVirgule, FormatSettings::francais()),
              TexteReleve(*parPoint, FormatSettings::francais()));
}

// The parameter line stops after the fifth field, where the writer produces seven. The two missing
// values must read as 0; a line with four fields is refused in the damaged-file test.
TEST(FichierReleve, LigneDeParametresACinqChamps)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("ancien.rel"));
    // Both decimal marks occur in one line, 2.5 beside 3,5. The first coordinate line is the hole
    // top, so -45,000 on the next one belongs to face point 1.
    ecrire(nom,
           // LF line ends, as left by an editor, and no line end after the last line.
           "01/02/2003\nC\nP\nE\nO\nFront :3;\nProfil :7;\n8;2.5;90.00;3,5;12.0;\n"
           "0,000;-50,000;15,000;\n0,000;-45,000;5,000;\n\nFIN RELEVE");

    const auto r = lire(nom, FormatSettings::francais());

    const TProfil &p = r->ProfilTrous[1];
    EXPECT_EQ(p.NumeroFront, 3);
    EXPECT_EQ(p.NumeroTrou, 7);
    EXPECT_DOUBLE_EQ(p.Recul, 2.5);
    EXPECT_DOUBLE_EQ(p.LongueurForee, 12);
    EXPECT_EQ(p.CoteReference, 0);
    EXPECT_EQ(p.Hauteurmire, 0);
    EXPECT_DOUBLE_EQ(p.PointsFront[1].Y, -45);
    EXPECT_EQ(r->Date, JourDepuisDate(QDate(2003, 2, 1)));
    EXPECT_EQ(r->Orientation, QStringLiteral("O"));
}

namespace
{

struct FichierAbime {
    const char *nom;
    std::function<void(QStringList &)> abimer;
    int ligne;
    QString raison;
};

// A valid file of one profile with one face point; line i of the file is lignes[i - 1].
QStringList lignesValides()
{
    return QString::fromLatin1("25/12/2010\nChantier\nPalier\nEmplacement\nOrientation\n"
                               "Front :1;\nProfil :1;\n10;3,5;74,87;4,0;15,2;0,0;1,50;\n"
                               "12,351;-45,680;14,200;\n11,380;-42,089;13,020;\n\nFIN RELEVE")
        .split(QLatin1Char('\n'));
}

// The lambda keeps the pointer, not the characters, so texte must outlive it; the callers pass
// string literals. Lines count from 1 and list indexes from 0, hence ligne - 1.
std::function<void(QStringList &)> remplacer(int ligne, const char *texte)
{
    return [=](QStringList &l) { l[ligne - 1] = QString::fromLatin1(texte); };
}

// Keeps the first ligne lines, so 0 gives an empty file. The reader then runs out at line ligne +
// 1, the number the cases expect.
std::function<void(QStringList &)> couperApres(int ligne)
{
    return [=](QStringList &l) { l = l.mid(0, ligne); };
}

std::function<void(QStringList &)> repeter(int premiere, int derniere, int fois)
{
    return [=](QStringList &l) {
        const QStringList bloc = l.mid(premiere - 1, derniere - premiere + 1);
        for (int i = 0; i < fois; ++i)
            for (int k = 0; k < bloc.size(); ++k)
                l.insert(derniere + k, bloc[k]);
    };
}

} // namespace

TEST(FichierReleve, FichiersAbimesArretentLaLecture)
{
    const QString flottant =
        QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte");
    const QString finManquante = QStringLiteral("fin du fichier avant « FIN RELEVE »");
    const FichierAbime cas[] = {
        {"front sans deux-points", remplacer(6, "Front 1;"), 6,
         QStringLiteral("« Front 1; » n'a pas la forme « libellé :numéro; »")},
        {"profil sans point-virgule", remplacer(7, "Profil :1"), 7,
         QStringLiteral("« Profil :1 » n'a pas la forme « libellé :numéro; »")},
        {"front non entier", remplacer(6, "Front :x;"), 6,
         QStringLiteral("'x' n'est pas une valeur entière correcte")},
        // Numbers start at 1; only the empty survey's single block is "0" and "0".
        {"front négatif", remplacer(6, "Front :-2;"), 6,
         QStringLiteral("le numéro de front -2 est refusé ; les numéros commencent à 1")},
        {"profil nul", remplacer(7, "Profil :0;"), 7,
         QStringLiteral("le numéro de profil 0 est refusé ; les numéros commencent à 1")},
        {"front nul au second profil",
         [](QStringList &l) {
             repeter(6, 11, 1)(l);
             l[11] = QStringLiteral("Front :0;");
         },
         12, QStringLiteral("le numéro de front 0 est refusé ; les numéros commencent à 1")},
        {"paramètre sans point-virgule", remplacer(8, "10;3,5;74,87;4,0;15,2"), 8,
         QStringLiteral("champ « 15,2 » sans « ; » final")},
        {"quatre paramètres", remplacer(8, "10;3,5;74,87;4,0;"), 8,
         QStringLiteral("champ manquant en fin de ligne")},
        {"tête non numérique", remplacer(9, "12,351;abc;14,200;"), 9, flottant.arg("abc")},
        {"champ vide", remplacer(10, "11,380;;13,020;"), 10, flottant.arg(QString())},
        {"point coupé", remplacer(10, "11,380;-42,089;13,020"), 10,
         QStringLiteral("champ « 13,020 » sans « ; » final")},
        {"fichier vide", couperApres(0), 1, finManquante},
        {"en-tête seul", couperApres(5), 6, finManquante},
        {"sans ligne vide ni fin", couperApres(10), 11, finManquante},
        {"sans ligne de fin", couperApres(11), 12, finManquante},
        {"101 profils", repeter(6, 11, 100), 606,
         QStringLiteral("plus de 100 profils dans le relevé")},
        {"101 points", repeter(10, 10, 100), 110,
         QStringLiteral("plus de 100 points de front dans un profil")},
    };
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("abime.rel"));
    for (const FichierAbime &c : cas) {
        QStringList lignes = lignesValides();
        c.abimer(lignes);
        QString texte;
        for (const QString &ligne : lignes)
            texte += ligne + QStringLiteral("\r\n");
        ecrire(nom, texte.toLatin1());
        auto r = std::make_unique<TReleve>();
        try {
            LectureFichierDonneesTraitees(nom, *r, FormatSettings::francais());
            ADD_FAILURE() << c.nom;
        } catch (const ErreurConversion &e) {
            // Passing the three values in a single arg call matters: chained calls would also
            // replace a % marker that happened to be in the path or the reason. A mismatch is
            // recorded without leaving the loop.
            EXPECT_EQ(e.message().toStdString(), QStringLiteral("Fichier « %1 », ligne %2 : %3")
                                                     .arg(nom, QString::number(c.ligne), c.raison)
                                                     .toStdString())
                << c.nom;
        }
    }
}

TEST(FichierReleve, FichierIntrouvable)
{
    auto r = std::make_unique<TReleve>();
    try {
        LectureFichierDonneesTraitees(QStringLiteral("/nulle/part.rel"), *r,
                                      FormatSettings::francais());
        ADD_FAILURE();
    } catch (const ErreurConversion &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Impossible de lire le fichier « /nulle/part.rel » : "
                                              "fichier ou dossier inexistant"));
    }
}

TEST(FichierReleve, EnregistrementSurDisquePleinGardeLAncienFichier)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "monter un tmpfs demande les droits root";
    QTemporaryDir dossier;
    // Declared after dossier, the small disk is destroyed first, before QTemporaryDir removes the
    // folder.
    PetitDisque disque(dossier.path());
    if (!disque.monte())
        GTEST_SKIP() << "impossible de monter un tmpfs ici";
    const QString nom = dossier.filePath(QStringLiteral("releve.rel"));
    auto ancien = std::make_unique<TReleve>();
    SauvegardeReleve(*ancien, nom, FormatSettings::francais());
    const QByteArray avant = octets(nom);
    disque.remplit();

    try {
        SauvegardeReleve(*releveTroisProfils(), nom, FormatSettings::francais());
        ADD_FAILURE() << "l'enregistrement aurait dû échouer";
    } catch (const ErreurConversion &e) {
        EXPECT_TRUE(e.message().startsWith(
            QStringLiteral("Impossible d'enregistrer le fichier « %1 » : ").arg(nom)))
            << e.message().toStdString();
    }
    // A save that emptied or overwrote the old file before finding the disk full would fail here.
    EXPECT_EQ(octets(nom), avant);
    // No temporary file left behind, hidden or not.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}
