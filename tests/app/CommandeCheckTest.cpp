/*
 * Runs the check command on small surveys and compares its table, CSV and JSON, its exit status
 * and its error lines with exact expected text. Status 0 means no hole to report, 2 a hole that is
 * weak or out of the rock, 1 a refusal with nothing on the standard output. The tests on drilled
 * holes pass a track file by option or lay it beside the survey. One test feeds altered copies of
 * a sound survey to five commands, to hold them to the same refusal.
 */
#include "LancementCli.h"

#include <QTemporaryDir>

// Front 1: a hole 5 m behind the face, one crossing it; front 2: a hole 2.5 m behind it.
TEST(TalvexCli, CheckTableCsvEtCodeDeSortie)
{
    const QString controle = QStringLiteral(TALVEX_TEST_DATA "/controle-banquettes.rel");
    const QString fr[] = {QStringLiteral("--locale"), QStringLiteral("fr_FR")};
    const Sortie s = lancer({QStringLiteral("check"), controle, fr[0], fr[1],
                             QStringLiteral("--seuil"), QStringLiteral("3")});
    EXPECT_EQ(s.code, 2) << s.erreur.toStdString();
    // The whole table is compared, column widths included. For hole 2 the minimum stops at 0.00,
    // at the depth where the hole leaves the rock, while the burden at the foot keeps its sign and
    // reads -1.54. At 20 degrees, 5.85 m of hole cover 5.85 x sin 20° = 2 m sideways.
    EXPECT_EQ(
        QString::fromUtf8(s.standard),
        QStringLiteral(
            "Front  Trou  Banquette moyenne  Banquette minimale  Profondeur du minimum  "
            "Banquette au pied  Banquette min. 3D  Profondeur 3D   Foré  État\n"
            "    1     1               5,00                5,00                   0,00  "
            "             5,00               5,00           0,00  prévu  Conforme\n"
            "    1     2               0,17                0,00                   5,85  "
            "            -1,54               0,00           5,85  prévu  Trou hors du massif\n"
            "    2     3               2,50                2,50                   0,00  "
            "             2,50               2,50           0,00  prévu  Banquette faible\n"));

    // The stemming and the threshold take either separator; below none: status 0, with
    // a hole without drilled length checked down to its last hole point.
    const QString fixture = QStringLiteral(TALVEX_TEST_DATA "/deux-fronts.rel");
    EXPECT_EQ(lancer({QStringLiteral("check"), fixture, QStringLiteral("--seuil"),
                      QStringLiteral("2.5"), QStringLiteral("--bourrage"), QStringLiteral("1,5")})
                  .code,
              0);

    QTemporaryDir dossier;
    const QString csv = dossier.filePath(QStringLiteral("controle.csv"));
    const Sortie e =
        lancer({QStringLiteral("check"), controle, fr[0], fr[1], QStringLiteral("--csv"), csv});
    // No threshold is given, and the crossing hole is enough for status 2. With --csv the table
    // goes to the file and the standard output stays empty.
    EXPECT_EQ(e.code, 2);
    EXPECT_TRUE(e.standard.isEmpty());
    const QList<QByteArray> lignes = octets(csv).split('\n');
    // A header, three holes and the empty piece after the last line feed.
    ASSERT_EQ(lignes.size(), 5);
    EXPECT_TRUE(lignes[0].startsWith("\xEF\xBB\xBF"
                                     "Front;Trou;"));
    // The row starts with the figures of the table and goes on with columns the table doesn't
    // show, the inclination of 20 degrees first among them.
    EXPECT_EQ(lignes[2], "1;2;0,17;0,00;5,85;-1,54;0,00;5,85;pr\xC3\xA9vu;Trou hors du massif;20;"
                         "3,00;10,00;4,00;0,00;90,00\r");

    // The -1 must be taken as the value of --bourrage and refused for its range, not mistaken for
    // an option.
    const Sortie negatif = lancer(
        {QStringLiteral("check"), controle, QStringLiteral("--bourrage"), QStringLiteral("-1")});
    EXPECT_EQ(negatif.code, 1);
    EXPECT_EQ(QString::fromUtf8(negatif.erreur),
              QStringLiteral("talvex-cli : --bourrage : '-1' doit être compris entre 0 et 50 m\n"));
}

// A drilled length of 1e11 m once made the check allocate a row per half metre and abort.
// A survey figure out of range is refused where the survey is read, on its line, by every
// command alike: a drilled length above 1000 m or below 0, a face point 1e308 m away (whose
// out-of-rock walk once never ended).
TEST(TalvexCli, ChaqueCommandeRefuseUnReleveDemesure)
{
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("demesure.rel"));
    const QByteArray sain = octets(QStringLiteral(TALVEX_TEST_DATA "/controle-banquettes.rel"));
    const QString sortie = dossier.filePath(QStringLiteral("sortie"));
    // The survey name is left out here and inserted in second place for each run. Only export is
    // given an output file, whose absence is checked after every refusal.
    const QStringList commandes[] = {
        {QStringLiteral("check")},
        {QStringLiteral("export"), QStringLiteral("--to"), QStringLiteral("csv"),
         QStringLiteral("--out"), sortie},
        {QStringLiteral("charge"), QStringLiteral("--diametre"), QStringLiteral("115"),
         QStringLiteral("--densite"), QStringLiteral("1,2")},
        {QStringLiteral("conception"), QStringLiteral("--front"), QStringLiteral("1")},
        {QStringLiteral("print"), QStringLiteral("--page"), QStringLiteral("dessus"),
         QStringLiteral("--ops")},
    };
    // Each case replaces a piece of the sound survey and gives the message expected, with the line
    // number in the altered file. The last piece runs on to the next "Front :1;" line to pick out
    // one place among the face points, and its replacement keeps the same number of lines.
    const struct {
        QByteArray avant, apres;
        QString message;
    } cas[] = {
        {"0;3,0;90,00;4,0;10,0;", "0;3,0;90,00;4,0;99999999999;",
         "ligne 8 : la longueur forée (99999999999 m) doit être comprise entre 0 et 1000 m"},
        {"0;3,0;90,00;4,0;10,0;", "0;3,0;90,00;4,0;5000;",
         "ligne 8 : la longueur forée (5000 m) doit être comprise entre 0 et 1000 m"},
        {"0;3,0;90,00;4,0;10,0;", "0;3,0;90,00;4,0;-5;",
         "ligne 8 : la longueur forée (-5 m) doit être comprise entre 0 et 1000 m"},
        {"0,000;-45,000;15,000;\r\n0,000;-45,000;5,000;\r\n\r\nFront :1;",
         "1e308;-45,000;1e308;\r\n0,000;-45,000;5,000;\r\n\r\nFront :1;",
         "ligne 10 : la coordonnée X (1e+308 m) est à plus de 100 km de la station"},
    };
    for (const auto &c : cas) {
        // If the fixture changed and the piece were gone, replace() would alter nothing and the
        // commands would run on a sound survey.
        ASSERT_TRUE(sain.contains(c.avant)) << c.avant.constData();
        QFile fichier(nom);
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // replace() works in place, so it is given a copy: sain must stay whole for the next case.
        fichier.write(QByteArray(sain).replace(c.avant, c.apres));
        fichier.close();
        // Taken by value, because the insertion below would otherwise alter the list used by the
        // next case.
        for (QStringList commande : commandes) {
            commande.insert(1, nom);
            const Sortie s = lancer(commande);
            EXPECT_EQ(s.code, 1) << commande[0].toStdString();
            EXPECT_TRUE(s.standard.isEmpty());
            EXPECT_EQ(QString::fromUtf8(s.erreur),
                      QStringLiteral("talvex-cli : Fichier « %1 », %2\n").arg(nom, c.message));
            // The refusal must come before the output is created; an empty file left behind would
            // fail here.
            EXPECT_FALSE(QFile::exists(sortie));
        }
    }
}

// Hole 1 drilled as designed (vertical, down at 90 + 180 degrees): the designed figures,
// "mesure"; the crossing hole 2 gives its first crossing depth.
TEST(TalvexCli, CheckJsonAvecForages)
{
    const QString controle = QStringLiteral(TALVEX_TEST_DATA "/controle-banquettes.rel");
    QTemporaryDir dossier;
    const QString forages = dossier.filePath(QStringLiteral("forages.csv"));
    QFile fichier(forages);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    // Here with a header line and CR LF ends. Only hole 1 has a track, and it stops at 5.5 m.
    fichier.write("Front;Trou;Profondeur;Inclinaison;Azimut\r\n1;1;0;0;270\r\n1;1;5,5;0;270\r\n");
    // Closed before the run, so that the buffered rows are on disk when the command reads them.
    fichier.close();
    const Sortie s = lancer({QStringLiteral("check"), controle, QStringLiteral("--forages"),
                             forages, QStringLiteral("--json")});
    EXPECT_EQ(s.code, 2) << s.erreur.toStdString();
    // The raw text is compared to hold the order of the keys and the layout. The hole runs
    // parallel to the face, so its burden is 5 m at every depth and the minimum is given at the
    // first one, 0, facing the point at the top of the face.
    EXPECT_TRUE(s.standard.startsWith("{\n"
                                      "  \"trous\": [\n"
                                      "    {\n"
                                      "      \"front\": 1,\n"
                                      "      \"trou\": 1,\n"
                                      "      \"foree\": \"mesure\",\n"
                                      "      \"banquette_moyenne\": 5,\n"
                                      "      \"banquette_min\": 5,\n"
                                      "      \"profondeur_min\": 0,\n"
                                      "      \"banquette_pied\": 5,\n"
                                      "      \"banquette_min_3d\": 5,\n"
                                      "      \"profondeur_min_3d\": 0,\n"
                                      "      \"point_face_3d\": [0, -45, 15],\n"
                                      "      \"sortie_massif_3d\": null,\n"
                                      "      \"ecart_scan\": null,\n"
                                      "      \"statut\": \"Conforme\"\n"
                                      "    },\n"))
        << s.standard.constData();
    // A track for one hole leaves the others judged as designed.
    EXPECT_TRUE(s.standard.contains("\"foree\": \"prevu\",\n"));
    // The digits stop short of full precision, leaving the last ones free to differ.
    EXPECT_TRUE(s.standard.contains("\"sortie_massif_3d\": 5.8476088003261"));

    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("1;1;0;0;270\n1;4;2;0;270\n");
    fichier.close();
    const Sortie refus = lancer({QStringLiteral("check"), controle, QStringLiteral("--forages"),
                                 forages, QStringLiteral("--json")});
    EXPECT_EQ(refus.code, 1);
    // The valid row 1 brings no partial result: one bad row refuses the whole run.
    EXPECT_TRUE(refus.standard.isEmpty());
    EXPECT_EQ(QString::fromUtf8(refus.erreur),
              QStringLiteral("talvex-cli : Fichier de forages, ligne 2 : le relevé n'a pas de "
                             "trou 4 au front 1\n"));
}

// The track file beside the survey comes with it, as in the desktop program: the sample's three
// tracked holes are judged as drilled, unless --sans-forages leaves them aside.
TEST(TalvexCli, CheckLitLesForagesDuReleve)
{
    // Both copies take the same base name, chantier, which is what ties the tracks to the survey:
    // no option names them.
    QTemporaryDir dossier;
    const QString releve = dossier.filePath(QStringLiteral("chantier.rel"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVEX_SAMPLES "/sample.rel"), releve));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVEX_SAMPLES "/sample.forages.csv"),
                            dossier.filePath(QStringLiteral("chantier.forages.csv"))));
    // Returns how many holes were judged as drilled, by counting the marker in the raw JSON.
    const auto mesures = [&](const QStringList &options) {
        const Sortie s = lancer(
            QStringList{QStringLiteral("check"), releve, QStringLiteral("--json")} << options);
        // Status 0 or 2 will do, as the verdict on the holes isn't the point here. ASSERT_NE can't
        // be used in a lambda that returns a value.
        EXPECT_NE(s.code, 1) << s.erreur.toStdString();
        return s.standard.count("\"foree\": \"mesure\"");
    };
    EXPECT_EQ(mesures({}), 3);
    // The track file is still in place, so 0 shows that the option sets it aside.
    EXPECT_EQ(mesures({QStringLiteral("--sans-forages")}), 0);
}
