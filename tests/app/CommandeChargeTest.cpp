/*
 * Runs the charge command, and print with its plan page, on one small survey of three holes, and
 * checks the exit status, the JSON, the CSV, the drawing operations and the error line. Most runs
 * go through charge(), which puts the survey, a 115 mm diameter and a 1.2 density before the
 * options of the case. Status 0 means nothing to report, 2 means results were given with an alert
 * to look at, and 1 means a refusal told on the error output. Each test keeps its files in its own
 * temporary folder.
 */
#include "LancementCli.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>

namespace
{

// Front 1: a vertical hole 5 m behind the face, one at 20 degrees crossing it; front 2: a
// vertical hole 2.5 m behind it. 10 m drilled each.
const QString controle = QStringLiteral(TALVEX_TEST_DATA "/controle-banquettes.rel");

// Options are appended after the fixed arguments, so a case states just what differs. A case about
// a missing diameter or density can't use this helper, since it supplies both.
Sortie charge(const QStringList &options)
{
    return lancer(QStringList{QStringLiteral("charge"), controle, QStringLiteral("--diametre"),
                              QStringLiteral("115"), QStringLiteral("--densite"),
                              QStringLiteral("1,2")} +
                  options);
}

} // namespace

TEST(TalvexCli, ChargeJson)
{
    const Sortie s =
        charge({QStringLiteral("--bourrage"), QStringLiteral("2.5"), QStringLiteral("--seuil"),
                QStringLiteral("3"), QStringLiteral("--json")});
    // Status 2 comes with a full output: the alerts on holes 2 and 3 raise it, not a failure.
    EXPECT_EQ(s.code, 2) << s.erreur.toStdString();
    const QJsonObject racine = QJsonDocument::fromJson(s.standard).object();
    const QJsonArray trous = racine[QStringLiteral("trous")].toArray();
    ASSERT_EQ(trous.size(), 3);
    // The count guards against an extra key, which the ordered search further down would not
    // notice.
    EXPECT_EQ(trous[0].toObject().keys().size(), 18);
    const QStringList champs{"front",
                             "trou",
                             "longueur_foree",
                             "bourrage",
                             "longueur_chargee",
                             "charge_metre",
                             "charge",
                             "volume",
                             "consommation",
                             "consommation_t",
                             "banquette_min",
                             "sdob",
                             "portee_sdob",
                             "portee_front",
                             "portee_cratere",
                             "portee_rifling",
                             "distance_securite",
                             "alertes"};
    // Keys in the order given, each hole on its own.
    const QString texte = QString::fromUtf8(s.standard);
    // The order is read from the raw text because QJsonObject sorts its keys and would hide it.
    // Each search starts where the previous key was found, so a key that comes too early is
    // missed. After a miss, position is -1, which makes indexOf start at the last character, and
    // the keys that follow fail too.
    qsizetype position = 0;
    for (const QString &champ : champs) {
        // The quotes and the colon belong to the search: without them "charge" would match inside
        // "charge_metre", and "consommation" inside "consommation_t".
        position = texte.indexOf(QLatin1Char('"') + champ + QStringLiteral("\":"), position);
        EXPECT_GE(position, 0) << champ.toStdString();
    }
    // Full precision.
    EXPECT_TRUE(texte.contains(QRegularExpression(QStringLiteral("\"sdob\": \\d\\.\\d{14}"))));

    const QJsonObject sorti = trous[1].toObject();
    EXPECT_EQ(sorti[QStringLiteral("banquette_min")].toDouble(-1), 0);
    EXPECT_TRUE(sorti[QStringLiteral("portee_front")].isNull());
    EXPECT_TRUE(sorti[QStringLiteral("distance_securite")].isNull());
    EXPECT_EQ(sorti[QStringLiteral("alertes")].toArray(),
              QJsonArray({QStringLiteral("Trou hors du massif")}));
    // Hole 3 has 2.5 m of burden against the threshold of 3 m asked for.
    EXPECT_EQ(trous[2].toObject()[QStringLiteral("alertes")].toArray(),
              QJsonArray({QStringLiteral("Banquette faible")}));

    // The null of hole 2 carries over to its front: front 1 gives no safety distance, even though
    // hole 1 stands well behind the face.
    const QJsonArray fronts = racine[QStringLiteral("fronts")].toArray();
    ASSERT_EQ(fronts.size(), 2);
    EXPECT_TRUE(fronts[0].toObject()[QStringLiteral("distance_securite")].isNull());
    const QJsonObject deux = fronts[1].toObject();
    // keys() returns the names in alphabetical order, so this compares the set of keys and not
    // their order in the output.
    EXPECT_EQ(deux.keys(), QStringList({"charge_totale", "consommation", "distance_securite",
                                        "front", "volume_total"}));
    // Front 2 has a single hole, so the total of the front must equal the charge of that hole.
    EXPECT_DOUBLE_EQ(deux[QStringLiteral("charge_totale")].toDouble(),
                     trous[2].toObject()[QStringLiteral("charge")].toDouble());
}

TEST(TalvexCli, ChargeCodeDeSortieCsvEtRefus)
{
    // Front 2 alone with a long enough stemming: nothing to report.
    EXPECT_EQ(charge({QStringLiteral("--front"), QStringLiteral("2"), QStringLiteral("--seuil"),
                      QStringLiteral("2"), QStringLiteral("--bourrage"), QStringLiteral("2,5")})
                  .code,
              0);
    // Stemming longer than every hole: only "Charge nulle", which asks for nothing.
    const Sortie vide = charge({QStringLiteral("--bourrage"), QStringLiteral("12")});
    // 12 m of stemming in holes of 10 m leaves no charged length. The holes that raise an alert
    // elsewhere in this test then leave the status at 0.
    EXPECT_EQ(vide.code, 0) << vide.erreur.toStdString();
    EXPECT_TRUE(vide.standard.contains("Charge nulle"));
    // The literal is cut after \xA9 because the next letter, c, is a hexadecimal digit and would
    // be read as part of the escape.
    EXPECT_TRUE(vide.standard.contains("Distance de s\xC3\xA9"
                                       "curit\xC3\xA9 : aucune charge"));

    QTemporaryDir dossier;
    const QString csv = dossier.filePath(QStringLiteral("plan.csv"));
    const Sortie e =
        charge({QStringLiteral("--locale"), QStringLiteral("fr_FR"), QStringLiteral("--front"),
                QStringLiteral("2"), QStringLiteral("--bourrage"), QStringLiteral("2,5"),
                QStringLiteral("--csv"), csv});
    // The file is written, and the weak burden still told by the status.
    EXPECT_EQ(e.code, 2) << e.erreur.toStdString();
    const QList<QByteArray> lignes = octets(csv).split('\n');
    // Header, one hole, and the empty piece that split() leaves after the last line feed. Lines
    // end in CR LF, hence the \r still at the end of the row below.
    ASSERT_EQ(lignes.size(), 3);
    EXPECT_TRUE(lignes[0].startsWith("\xEF\xBB\xBF"
                                     "Front;Trou;Longueur for"));
    // 10 m drilled less 2.5 m of stemming leaves 7.5 m charged. A 115 mm hole at 1.2 holds
    // 0.010387 m² x 1200 = 12.46 kg per metre, and 12.464 x 7.5 = 93.5 kg.
    EXPECT_TRUE(lignes[1].startsWith("2;3;10,00;2,50;7,50;12,46;93,5;"));
    EXPECT_TRUE(lignes[1].endsWith(";Banquette faible\r"));

    // Each case adds one fault to otherwise valid arguments: a value out of range, one that is no
    // number, a front the survey lacks, and two outputs that exclude each other.
    const struct {
        QStringList options;
        QString message;
    } refus[] = {
        {{QStringLiteral("--bourrage"), QStringLiteral("51")},
         QStringLiteral("--bourrage : '51' doit être compris entre 0 et 50 m")},
        {{QStringLiteral("--k"), QStringLiteral("x")},
         QStringLiteral("--k : 'x' n'est pas une valeur en virgule flottante correcte")},
        {{QStringLiteral("--front"), QStringLiteral("7")},
         QStringLiteral(
             "Aucun profil du relevé ne porte le numéro de front 7 : rien n'est calculé.")},
        {{QStringLiteral("--json"), QStringLiteral("--csv"), csv},
         QStringLiteral("--json et --csv s'excluent")},
    };
    for (const auto &r : refus) {
        const Sortie s = charge(r.options);
        EXPECT_EQ(s.code, 1);
        EXPECT_EQ(QString::fromUtf8(s.erreur), QStringLiteral("talvex-cli : ") + r.message + "\n");
    }
    // Called without charge(), which would have added the density whose absence is tested.
    const Sortie sansDensite = lancer(
        {QStringLiteral("charge"), controle, QStringLiteral("--diametre"), QStringLiteral("115")});
    EXPECT_EQ(QString::fromUtf8(sansDensite.erreur),
              QStringLiteral("talvex-cli : il faut --densite et sa valeur\n"));
}

TEST(TalvexCli, PrintPlanDeTir)
{
    // The order matters: the density and its value come last, so that the end of the test can cut
    // them off.
    const QStringList plan{QStringLiteral("print"),      controle,
                           QStringLiteral("--page"),     QStringLiteral("plan"),
                           QStringLiteral("--front"),    QStringLiteral("1"),
                           QStringLiteral("--diametre"), QStringLiteral("89"),
                           QStringLiteral("--densite"),  QStringLiteral("0,85")};
    const Sortie s = lancer(plan + QStringList{QStringLiteral("--ops"), QStringLiteral("--locale"),
                                               QStringLiteral("fr_FR")});
    ASSERT_EQ(s.code, 0) << s.erreur.toStdString();
    const QString ops = QString::fromUtf8(s.standard);
    // The coordinates are compared too, so moving the title on the page breaks this test.
    EXPECT_TRUE(ops.contains(QStringLiteral("TextOut 354 283 \"Plan de tir\"\n")));
    EXPECT_TRUE(ops.contains(QStringLiteral("Diamètre : 89 mm    Densité de l'explosif : 0,85")));

    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("plan.pdf"));
    const Sortie p = lancer(plan + QStringList{QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(p.code, 0) << p.erreur.toStdString();
    EXPECT_TRUE(octets(pdf).startsWith("%PDF"));
    // The first eight arguments stop after the diameter, and the plan is refused without a
    // density.
    EXPECT_EQ(lancer(QStringList(plan.mid(0, 8)) << QStringLiteral("--ops")).code, 1);
}

// Hole 3 drilled vertical to the stemming, then 10 degrees towards the face: its burden is
// the 3-D one at the bottom, in the plan and on its page.
TEST(TalvexCli, ChargeEtPlanAvecForages)
{
    QTemporaryDir dossier;
    const QString forages = dossier.filePath(QStringLiteral("forages.csv"));
    QFile fichier(forages);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    // Front, hole, depth, inclination, azimuth, here without a header line. The decimal comma is
    // read whatever the locale of the run.
    fichier.write("2;3;0;0;270\n2;3;2,5;10;270\n");
    // Closing flushes the buffer of QFile; the command could otherwise read an empty or partial
    // file.
    fichier.close();
    // The threshold of 2 m lies between the designed burden, 2.5 m, and the drilled one, 0.98 m,
    // so the tracks alone turn the status from 0 to 2.
    const QStringList options{QStringLiteral("--front"),    QStringLiteral("2"),
                              QStringLiteral("--seuil"),    QStringLiteral("2"),
                              QStringLiteral("--bourrage"), QStringLiteral("2,5")};
    // The first row is hole 3, as the options keep front 2 alone.
    const auto trou = [](const Sortie &s) {
        return QJsonDocument::fromJson(s.standard)
            .object()[QStringLiteral("trous")]
            .toArray()[0]
            .toObject();
    };
    const Sortie prevu = charge(options + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(prevu.code, 0) << prevu.erreur.toStdString();
    EXPECT_EQ(trou(prevu)[QStringLiteral("banquette_min")].toDouble(), 2.5);

    const Sortie mesure = charge(
        options + QStringList{QStringLiteral("--json"), QStringLiteral("--forages"), forages});
    EXPECT_EQ(mesure.code, 2) << mesure.erreur.toStdString();
    // Minimum curvature over the bend, then straight on to the bottom at 10 m.
    const double b = 10 * M_PI / 180;
    // The arc is 2.5 m long and turns by b, so its radius is 2.5 / b and it moves sideways by 2.5
    // x (1 - cos b) / b = 0.218 m. The straight 7.5 m add 7.5 x sin b = 1.302 m. The burden left
    // is 2.5 - 1.520 = 0.980 m.
    const double ecart = 2.5 * (1 - std::cos(b)) / b + 7.5 * std::sin(b);
    EXPECT_NEAR(trou(mesure)[QStringLiteral("banquette_min")].toDouble(), 2.5 - ecart, 1e-9);
    EXPECT_EQ(trou(mesure)[QStringLiteral("alertes")].toArray(),
              QJsonArray({QStringLiteral("Banquette faible")}));

    const Sortie page = lancer(
        QStringList{QStringLiteral("print"), controle, QStringLiteral("--page"),
                    QStringLiteral("plan"), QStringLiteral("--diametre"), QStringLiteral("115"),
                    QStringLiteral("--densite"), QStringLiteral("1,2"), QStringLiteral("--forages"),
                    forages, QStringLiteral("--locale"), QStringLiteral("fr_FR"),
                    QStringLiteral("--ops")} +
        options);
    ASSERT_EQ(page.code, 0) << page.erreur.toStdString();
    // The same 0.980 m as in the JSON, rounded to two decimals, so the page and the charge command
    // must agree on the drilled hole.
    EXPECT_TRUE(page.standard.contains("\"0,98\""));
    EXPECT_TRUE(page.standard.contains("\"Banquette faible\""));
}
