#include "LancementCli.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace
{

// Five vertical holes 3 m behind a face at 30 m from the station, 1 m apart.
const QString carte = QStringLiteral(TALVEX_TEST_DATA "/carte-banquettes.rel");

Sortie sequence(const QStringList &options)
{
    return lancer(QStringList{QStringLiteral("sequence"), carte, QStringLiteral("--diametre"),
                              QStringLiteral("115"), QStringLiteral("--densite"),
                              QStringLiteral("1,2"), QStringLiteral("--sans-parametres")} +
                  options);
}

QJsonObject Json(const QStringList &options)
{
    const Sortie s = sequence(options + QStringList{QStringLiteral("--json")});
    EXPECT_EQ(s.code, 0) << s.erreur.toStdString();
    return QJsonDocument::fromJson(s.standard).object();
}

QStringList Cles(const QJsonObject &o)
{
    // QJsonObject sorts its keys; the order written is checked on the text itself.
    return o.keys();
}

} // namespace

// Two decks 10 ms apart, holes 25 ms apart: an 11 ms window holds one hole's two decks, and
// every field the JSON names is there, in the order written.
TEST(TalvexCli, SequenceJson)
{
    const QStringList options{QStringLiteral("--charges-par-trou"), QStringLiteral("2"),
                              QStringLiteral("--retard-charges"),   QStringLiteral("10"),
                              QStringLiteral("--fenetre"),          QStringLiteral("11"),
                              QStringLiteral("--amorcage"),         QStringLiteral("fin")};
    const Sortie s = sequence(options + QStringList{QStringLiteral("--json")});
    ASSERT_EQ(s.code, 0) << s.erreur.toStdString();
    const QByteArray texte = s.standard;
    qsizetype position = 0;
    for (const char *cle : {"\"trous\"",
                            "\"front\"",
                            "\"rangee\"",
                            "\"position\"",
                            "\"trou\"",
                            "\"x\"",
                            "\"y\"",
                            "\"z\"",
                            "\"inclinaison\"",
                            "\"longueur_foree\"",
                            "\"charges\"",
                            "\"retard\"",
                            "\"charge\"",
                            "\"haut\"",
                            "\"bas\"",
                            "\"fenetre\"",
                            "\"charge_par_retard\"",
                            "\"debut_fenetre\"",
                            "\"trous_fenetre\"",
                            "\"vibration\"",
                            "\"surpression\""}) {
        position = texte.indexOf(cle, position);
        ASSERT_GE(position, 0) << cle;
    }
    const QJsonObject racine = QJsonDocument::fromJson(texte).object();
    const QJsonArray trous = racine[QStringLiteral("trous")].toArray();
    ASSERT_EQ(trous.size(), 5);
    // Fired from the end: hole 5 first, hole 1 at 4 x 25 ms; its upper deck 10 ms later.
    const QJsonArray charges = trous[0].toObject()[QStringLiteral("charges")].toArray();
    ASSERT_EQ(charges.size(), 2);
    EXPECT_EQ(charges[0].toObject()[QStringLiteral("retard")].toDouble(), 100);
    EXPECT_EQ(charges[1].toObject()[QStringLiteral("retard")].toDouble(), 110);
    // No stemming between the decks unless one is given.
    EXPECT_DOUBLE_EQ(charges[0].toObject()[QStringLiteral("haut")].toDouble(),
                     charges[1].toObject()[QStringLiteral("bas")].toDouble());
    const double deuxCharges = charges[0].toObject()[QStringLiteral("charge")].toDouble() +
                               charges[1].toObject()[QStringLiteral("charge")].toDouble();
    EXPECT_NEAR(racine[QStringLiteral("charge_par_retard")].toDouble(), deuxCharges, 1e-9);
    EXPECT_EQ(racine[QStringLiteral("trous_fenetre")].toArray().size(), 2);
    EXPECT_EQ(racine[QStringLiteral("fenetre")].toDouble(), 11);
    EXPECT_EQ(Cles(racine[QStringLiteral("surpression")].toObject()),
              QStringList({"charge", "distance_limite", "distance_reduite", "niveau", "pression"}));
    EXPECT_TRUE(
        racine[QStringLiteral("surpression")].toObject()[QStringLiteral("pression")].isNull());
}

// Holes exactly 8 ms apart never share an 8 ms window; a per-hole time putting hole 2 with
// hole 1 doubles the charge per delay, and a faulty time file is refused by its line.
TEST(TalvexCli, SequenceFenetreEtRetardsImposes)
{
    const QStringList huit{QStringLiteral("--retard-trous"), QStringLiteral("8")};
    const QJsonObject seule = Json(huit);
    const double trou = seule[QStringLiteral("trous")]
                            .toArray()[0]
                            .toObject()[QStringLiteral("charges")]
                            .toArray()[0]
                            .toObject()[QStringLiteral("charge")]
                            .toDouble();
    EXPECT_NEAR(seule[QStringLiteral("charge_par_retard")].toDouble(), trou, 1e-9);

    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("t.sequence.csv"));
    const auto avec = [&fichier](const QByteArray &texte) {
        QFile f(fichier);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texte);
        return QStringList{QStringLiteral("--sequence"), fichier};
    };
    const QJsonObject imposee = Json(huit + avec("front;rangée;position;retard_ms\n1;1;2;3\n"));
    EXPECT_NEAR(imposee[QStringLiteral("charge_par_retard")].toDouble(), 2 * trou, 1e-9);

    const struct {
        QByteArray texte;
        const char *message;
    } refus[] = {
        {"1;1;2;3\n1;1;x;4\n", "ligne 2 : position « x » n'est pas un nombre entier de 1 à "
                               "1000000"},
        // A time for a hole the blast does not hold is a slip, not a hole left on the rule.
        {"1;1;2;3\n1;2;1;4\n", "ligne 2 : le tir n'a pas de trou 1 à la rangée 2 du front 1"},
        {"9;1;1;4\n", "ligne 1 : le tir n'a pas de trou 1 à la rangée 1 du front 9"},
    };
    for (const auto &c : refus) {
        const Sortie s = sequence(avec(c.texte));
        EXPECT_EQ(s.code, 1);
        EXPECT_EQ(QString::fromUtf8(s.erreur),
                  QStringLiteral("talvex-cli : Fichier de séquence, %1\n")
                      .arg(QString::fromUtf8(c.message)));
    }
}

// The top view and its page draw the rows behind the front in orange, and the view the firing
// times when asked; one row draws as it always has.
TEST(TalvexCli, RangeesEtRetardsDessines)
{
    const auto ops = [](const QStringList &commande, const QStringList &options) {
        const Sortie s = lancer(
            commande + QStringList{QStringLiteral("--ops"), QStringLiteral("--sans-parametres")} +
            options);
        EXPECT_EQ(s.code, 0) << s.erreur.toStdString();
        return QString::fromUtf8(s.standard).split(QLatin1Char('\n'));
    };
    const QStringList vue{QStringLiteral("render"),  carte,
                          QStringLiteral("--view"),  QStringLiteral("dessus"),
                          QStringLiteral("--front"), QStringLiteral("1")};
    const QStringList page{QStringLiteral("print"), carte, QStringLiteral("--page"),
                           QStringLiteral("dessus")};
    const QStringList rangees{QStringLiteral("--rangees"), QStringLiteral("2"),
                              QStringLiteral("--banquette-rangees"), QStringLiteral("3")};
    for (const QStringList &commande : {vue, page}) {
        const QStringList seul = ops(commande, {});
        EXPECT_EQ(ops(commande, {QStringLiteral("--rangees"), QStringLiteral("1")}), seul);
        EXPECT_FALSE(seul.contains(QStringLiteral("PenColor 008CFF")));
        const QStringList avec = ops(commande, rangees);
        EXPECT_TRUE(avec.contains(QStringLiteral("PenColor 008CFF")));
        // Staggered: four holes between the five of the front, numbered 6 to 9.
        EXPECT_EQ(avec.filter(QStringLiteral("\"9\"")).size(), 1);
        EXPECT_TRUE(avec.filter(QStringLiteral("\"10\"")).isEmpty());
    }
    const QStringList retards = ops(vue, {QStringLiteral("--retards")});
    EXPECT_TRUE(retards.contains(QStringLiteral("PenColor 800080")));
    EXPECT_EQ(retards.filter(QStringLiteral("\"100\"")).size(), 1); // hole 5 at 4 x 25 ms
}
