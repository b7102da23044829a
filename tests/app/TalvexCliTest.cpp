/*
 * Runs the built companion on sample surveys and checks its exit code, its standard output and its
 * error text for each subcommand. Expected results come either from figures worked out by hand or
 * from reference files that must match to the byte. Helpers assemble the common arguments or pull
 * the profiles out of the JSON, and each test starts its own processes through lancer. Tests that
 * write files do so in a temporary directory removed at their end. Most calls name the locale,
 * because it decides how decimals in files and options are read.
 */
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "LancementCli.h"
#include "affichage/TableVues.h"

namespace
{

// Has to stay in exactly the form the program writes, since the conversion test expects a copy
// identical to the byte.
const QString fixture = QStringLiteral(TALVEX_TEST_DATA "/deux-fronts.rel");

} // namespace

// Reads two profiles, one without a drilled length and one with subdrilling, so that both ways of
// getting the derived measures are covered.
TEST(TalvexCli, JsonDuReleveEtDeSesMesures)
{
    const Sortie s = lancer(
        {QStringLiteral("json"), fixture, QStringLiteral("--locale"), QStringLiteral("fr_FR")});
    ASSERT_EQ(s.code, 0) << s.erreur.toStdString();
    const QJsonObject releve = QJsonDocument::fromJson(s.standard).object();
    EXPECT_EQ(releve[u"Chantier"].toString(), QStringLiteral("Carrière des Essarts"));
    // Dates are day numbers counted from 30 December 1899, so 40537 is the 25/12/2010 checked on
    // the next line.
    EXPECT_EQ(releve[u"Date"].toDouble(), 40537);
    EXPECT_EQ(releve[u"DateTexte"].toString(), QStringLiteral("25/12/2010"));
    const QJsonArray profils = releve[u"Profils"].toArray();
    ASSERT_EQ(profils.size(), 2);

    // No drilled length in the file: the depth of the last hole point is used.
    const QJsonObject premier = profils[0].toObject();
    // From 15 at the head to 5 at the last point of the hole makes 10. That length times the
    // burden of 5 gives the section of 50 below.
    EXPECT_EQ(premier[u"LongueurForee"].toDouble(), 10);
    EXPECT_EQ(premier[u"PointsTrou"].toArray(),
              QJsonArray({QJsonArray({0, -50, 15}), QJsonArray({0, -50, 5})}));
    EXPECT_EQ(premier[u"Banquette"].toDouble(), 5);
    EXPECT_EQ(premier[u"Section"].toDouble(), 50);
    EXPECT_EQ(premier[u"Volume"].toDouble(), 200);

    // The volume takes the subdrilling as shown, 1.96 written "2,0": (12 - 2) x 5 x 4.
    const QJsonObject second = profils[1].toObject();
    EXPECT_EQ(second[u"TeteTrou"].toArray(), QJsonArray({0, -50, 15.04}));
    // Compared with a tolerance because 1.96 has no exact binary form and may carry a rounding
    // error.
    EXPECT_NEAR(second[u"Surforation"].toDouble(), 1.96, 1e-12);
    // With 1.96 unrounded the volume would be 10.04 x 5 x 4 = 200.8, far outside this tolerance.
    EXPECT_NEAR(second[u"Volume"].toDouble(), 200, 1e-9);
    // The section keeps the full length, 12 x 5, and does not take off the subdrilling as the
    // volume does.
    EXPECT_EQ(second[u"Section"].toDouble(), 60);
}

// The version is the build's, from project().
TEST(TalvexCli, VersionDuProjet)
{
    const Sortie s = lancer({QStringLiteral("--version")});
    EXPECT_EQ(s.code, 0);
    // The macro is joined to its neighbours at compile time, so it must expand to a string
    // literal.
    EXPECT_EQ(s.standard, QByteArray("talvex-cli " TALVEX_VERSION_PROJET "\n"));
}

// Reads the survey and writes it again in its own format. Comparing bytes also covers separators,
// decimals and line ends, which a comparison of values would miss.
TEST(TalvexCli, ConvertRecopieLeFichierAlIdentique)
{
    QTemporaryDir dossier;
    const QString copie = dossier.filePath(QStringLiteral("copie.rel"));
    const Sortie s = lancer({QStringLiteral("convert"), fixture, copie, QStringLiteral("--locale"),
                             QStringLiteral("fr_FR")});
    ASSERT_EQ(s.code, 0) << s.erreur.toStdString();
    EXPECT_EQ(octets(copie), octets(fixture));
}

// A damaged number must stop both json and convert with the same message, which names the file,
// the line and the faulty text, and must leave nothing on standard output.
TEST(TalvexCli, ErreurSurUneLigneSansRienEcrire)
{
    QTemporaryDir dossier;
    const QString abime = dossier.filePath(QStringLiteral("abime.rel"));
    QByteArray contenu = octets(fixture);
    // Spoils a single field. If the fixture no longer held this text, the replacement would do
    // nothing and both commands would succeed, so the two must change together.
    contenu.replace("-45,000;5,000;", "-45,000;cinq;");
    QFile fichier(abime);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(contenu);
    // Closing flushes the content to disk before the child process opens the file.
    fichier.close();
    const QString sortie = dossier.filePath(QStringLiteral("sortie.rel"));

    for (const QStringList &arguments : {QStringList{QStringLiteral("json"), abime},
                                         QStringList{QStringLiteral("convert"), abime, sortie}}) {
        const Sortie s = lancer(arguments);
        EXPECT_EQ(s.code, 1);
        EXPECT_TRUE(s.standard.isEmpty());
        EXPECT_EQ(QString::fromUtf8(s.erreur),
                  QStringLiteral("talvex-cli : Fichier « %1 », ligne 11 : 'cinq' n'est pas une "
                                 "valeur en virgule flottante correcte\n")
                      .arg(abime));
    }
    // The failed convert must not leave even an empty file behind.
    EXPECT_FALSE(QFile::exists(sortie));
    // The survey is valid here, so the failure can only come from the unknown locale.
    EXPECT_EQ(lancer({QStringLiteral("json"), fixture, QStringLiteral("--locale"),
                      QStringLiteral("xx_YY")})
                  .code,
              1);
}

namespace
{

const QString texteInstrument = QStringLiteral(TALVEX_SAMPLES "/sample.txt");

// A failed run is reported but still returns an array, empty if there was no JSON. Callers check
// the size before they index it.
QJsonArray profilsJson(const QStringList &arguments)
{
    const Sortie s = lancer(arguments);
    EXPECT_EQ(s.code, 0) << s.erreur.toStdString();
    return QJsonDocument::fromJson(s.standard).object()[u"Profils"].toArray();
}

} // namespace

// The instrument's text must give the same profiles whether its format is named with --from or
// recognised by the program itself.
TEST(TalvexCli, TexteDeLInstrumentParSonNomOuSonContenu)
{
    // Ends with an option that still lacks its value, so whatever is appended must begin with the
    // staff height.
    const QStringList json = {QStringLiteral("json"), texteInstrument, QStringLiteral("--locale"),
                              QStringLiteral("fr_FR"), QStringLiteral("--hauteur-mire")};
    const QJsonArray nomme =
        profilsJson(json + QStringList{QStringLiteral("1,50"), QStringLiteral("--from"),
                                       QStringLiteral("instrument")});
    ASSERT_EQ(nomme.size(), 12);
    EXPECT_EQ(nomme[11].toObject()[u"NumeroFront"].toInt(), 2);
    EXPECT_EQ(nomme[0].toObject()[u"Inclinaison"].toInt(), 15);
    EXPECT_EQ(nomme[0].toObject()[u"Hauteurmire"].toDouble(), 1.5);
    // Without --from the format has to be recognised, and the whole array is compared, not just
    // the fields above.
    EXPECT_EQ(profilsJson(json + QStringList{QStringLiteral("1,50")}), nomme);

    // The field is converted as typed: a point on a French system is refused.
    const Sortie s = lancer(json + QStringList{QStringLiteral("1.5")});
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.erreur, "talvex-cli : '1.5' n'est pas une valeur en virgule flottante correcte\n");
}

TEST(TalvexCli, FichierDEchangeEnEntreeEtEnSortie)
{
    QTemporaryDir dossier;
    // The trailing underscore is needed because export is a C++ keyword.
    const QString export_ = dossier.filePath(QStringLiteral("export.txt"));
    ASSERT_EQ(
        lancer({QStringLiteral("convert"), texteInstrument, export_, QStringLiteral("--to"),
                QStringLiteral("exchange"), QStringLiteral("--locale"), QStringLiteral("fr_FR")})
            .code,
        0);
    // The title line repeats the output path as it was given, so the expected text is built from
    // the same variable.
    EXPECT_TRUE(octets(export_).startsWith("Titre:    " + export_.toUtf8() +
                                           "\r\nProfil :\t1\r\nPT\tBanquette\tProfondeur\r\n"));

    const QString import = dossier.filePath(QStringLiteral("import.txt"));
    QFile fichier(import);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    // Only a few header lines carry a value, the others holding a dash; the repeated block keeps
    // the number of lines before the measured point.
    fichier.write("Chantier : Nord\r\nDate : 25122010\r\nProfil : 4\r\n-\r\nInclinaison : 10\r\n" +
                  QByteArray("-\r\n").repeated(9) + "1 2,5 4,0\r\n\r\n");
    fichier.close();
    const QJsonArray detecte = profilsJson(
        {QStringLiteral("json"), import, QStringLiteral("--locale"), QStringLiteral("fr_FR")});
    ASSERT_EQ(detecte.size(), 1);
    // The single measured point is taken off the starting point: 100 - 4,0 gives 96 and 20 - 2,5
    // gives 17.5.
    EXPECT_EQ(detecte[0].toObject()[u"PointsFront"].toArray(),
              QJsonArray({QJsonArray({100, 0, 20}), QJsonArray({96, 0, 17.5})}));
    EXPECT_EQ(profilsJson({QStringLiteral("json"), import, QStringLiteral("--from"),
                           QStringLiteral("exchange"), QStringLiteral("--locale"),
                           QStringLiteral("fr_FR")}),
              detecte);

    // The instrument format is accepted by --from only, so asking for it as output must fail.
    const Sortie s = lancer({QStringLiteral("convert"), import, export_, QStringLiteral("--to"),
                             QStringLiteral("instrument")});
    EXPECT_EQ(s.code, 1);
    EXPECT_EQ(s.erreur, "talvex-cli : le format instrument ne s'écrit pas\n");
}

namespace
{

// The survey and the reference outputs of the views' tests (tests/views/ReferencesVuesTest.cpp
// says how to regenerate them).
const QString vues = QStringLiteral(TALVEX_TEST_DATA "/views/");

// Puts the view's own options between the survey and the locale, so each test states only what
// differs.
QStringList argumentsVue(const QStringList &vue)
{
    return QStringList{QStringLiteral("render"), vues + QStringLiteral("releve.rel")} + vue +
           QStringList{QStringLiteral("--locale"), QStringLiteral("fr_FR")};
}

} // namespace

// The companion must give the same bytes as the reference files of the views' tests, so a change
// in a drawing means regenerating those files first.
TEST(TalvexCli, RenderEtDetailsCommeLesVues)
{
    const Sortie ops = lancer(argumentsVue({QStringLiteral("--view"), QStringLiteral("profil"),
                                            QStringLiteral("--profil"), QStringLiteral("3"),
                                            QStringLiteral("--banquette-prevue"),
                                            QStringLiteral("3.5"), QStringLiteral("--ops")}));
    ASSERT_EQ(ops.code, 0) << ops.erreur.toStdString();
    EXPECT_EQ(ops.standard, octets(vues + QStringLiteral("profil-3.ops")));

    const Sortie dessus = lancer(
        argumentsVue({QStringLiteral("--view"), QStringLiteral("dessus"), QStringLiteral("--front"),
                      QStringLiteral("2"), QStringLiteral("--ops")}));
    EXPECT_EQ(dessus.standard, octets(vues + QStringLiteral("dessus-2.ops")));

    const Sortie details = lancer({QStringLiteral("details"), vues + QStringLiteral("releve.rel"),
                                   QStringLiteral("--profil"), QStringLiteral("3"),
                                   QStringLiteral("--locale"), QStringLiteral("fr_FR")});
    EXPECT_EQ(details.standard, octets(vues + QStringLiteral("details-3.txt")));
}

// The PNG goes through the QPainter canvas: its size, and the face, hole and burden
// colours somewhere in it.
TEST(TalvexCli, RenderPng)
{
    QTemporaryDir dossier;
    const QString png = dossier.filePath(QStringLiteral("profil.png"));
    const Sortie s = lancer(argumentsVue({QStringLiteral("--view"), QStringLiteral("profil"),
                                          QStringLiteral("--profil"), QStringLiteral("3"),
                                          QStringLiteral("--banquette-prevue"),
                                          QStringLiteral("3,9"), QStringLiteral("--png"), png}));
    ASSERT_EQ(s.code, 0) << s.erreur.toStdString();
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(772, 718));
    // Collects the colours without their alpha byte, so that they compare with plain RRGGBB
    // values.
    QSet<QRgb> couleurs;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            couleurs.insert(image.pixel(x, y) & 0xFFFFFF);
    // One pixel of each exact colour is enough. These values are RRGGBB, the reverse of the order
    // used in recorded operations, so 0x0000FF is blue.
    for (const QRgb couleur : {0x0000FFu, 0xFF0000u, 0x008000u})
        EXPECT_TRUE(couleurs.contains(couleur)) << std::hex << couleur;
}

// 13 is the first number past the 12 profiles of the survey, and the message must give the valid
// range.
TEST(TalvexCli, RenderRefuseUnProfilAbsent)
{
    const Sortie s = lancer(
        argumentsVue({QStringLiteral("--view"), QStringLiteral("profil"),
                      QStringLiteral("--profil"), QStringLiteral("13"), QStringLiteral("--ops")}));
    EXPECT_EQ(s.code, 1);
    EXPECT_TRUE(s.standard.isEmpty());
    EXPECT_EQ(QString::fromUtf8(s.erreur),
              QStringLiteral("talvex-cli : profil 13 absent du relevé (1 à 12)\n"));
}

// Every row of the view table renders from the companion, and its page prints.
TEST(TalvexCli, ChaqueVueDeLaTableSeDessineEtSImprime)
{
    // Every view gets both a front and a profile, so the loop needs no special case for what a
    // view shows.
    const QStringList choix = {QStringLiteral(TALVEX_SAMPLES "/sample.rel"),
                               QStringLiteral("--front"),
                               QStringLiteral("1"),
                               QStringLiteral("--profil"),
                               QStringLiteral("1"),
                               QStringLiteral("--ops")};
    // Walks the program's own table, so a row added there is tested without touching this code.
    for (const talvex::DescriptionVue &vue : talvex::TableVues()) {
        const Sortie rendu = lancer(QStringList{QStringLiteral("render"), QStringLiteral("--view"),
                                                QLatin1String(vue.nom)} +
                                    choix);
        EXPECT_EQ(rendu.code, 0) << vue.nom << rendu.erreur.toStdString();
        // A successful exit could still come with an empty drawing, so at least one line must have
        // been drawn; the printed page is likewise required to hold text.
        EXPECT_TRUE(rendu.standard.contains("LineTo")) << vue.nom;
        const Sortie page = lancer(QStringList{QStringLiteral("print"), QStringLiteral("--page"),
                                               QLatin1String(vue.page)} +
                                   choix);
        EXPECT_EQ(page.code, 0) << vue.page << page.erreur.toStdString();
        EXPECT_TRUE(page.standard.contains("TextOut")) << vue.page;
    }
}
