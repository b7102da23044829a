#include "LancementCli.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace
{

QJsonArray Trous(const Sortie &s)
{
    return QJsonDocument::fromJson(s.standard).object()[QStringLiteral("trous")].toArray();
}

// The rows of one front by hole number.
QHash<int, QJsonObject> DuFront(const QJsonArray &trous, int front)
{
    QHash<int, QJsonObject> rangs;
    for (const auto &t : trous)
        if (t[QStringLiteral("front")].toInt() == front)
            rangs.insert(t[QStringLiteral("trou")].toInt(), t.toObject());
    return rangs;
}

} // namespace

// The sample's first front designed and written out, then checked as any survey: every hole
// moved has its planned burden in space, and would fall short of it 0.1 m nearer the face
// unless it stands at the least setback. The other front is written as it was.
TEST(TalvexCli, ConceptionPuisControle)
{
    const QString sample = QStringLiteral(TALVEX_SAMPLES "/sample.rel");
    QTemporaryDir dossier;
    const QString sortie = dossier.filePath(QStringLiteral("concu.rel"));
    // As designed, without the sample's tracks: the survey written carries none.
    const QStringList parametres{QStringLiteral("--bourrage"), QStringLiteral("2,5"),
                                 QStringLiteral("--sans-forages")};
    const Sortie s = lancer(QStringList{QStringLiteral("conception"), sample,
                                        QStringLiteral("--front"), QStringLiteral("1"),
                                        QStringLiteral("--banquette"), QStringLiteral("3.5"),
                                        QStringLiteral("--json"), QStringLiteral("--out"), sortie}
                            << parametres);
    ASSERT_EQ(s.code, 0) << s.erreur.toStdString();
    const QJsonArray trous = Trous(s);
    ASSERT_EQ(trous.size(), 6);
    const QStringList cles{"front",         "trou",           "recul",
                           "inclinaison",   "longueur_foree", "banquette_min_3d",
                           "banquette_max", "proposition",    "raison"};
    EXPECT_EQ(trous[0].toObject().keys().size(), cles.size());
    for (const QString &cle : cles)
        EXPECT_TRUE(trous[0].toObject().contains(cle)) << cle.toStdString();

    const auto controle = [&](const QString &fichier) {
        return Trous(lancer(QStringList{QStringLiteral("check"), fichier, QStringLiteral("--json")}
                            << parametres));
    };
    const auto apres = DuFront(controle(sortie), 1);
    for (const auto &t : trous) {
        const QJsonObject proposition = t[QStringLiteral("proposition")].toObject();
        ASSERT_FALSE(proposition.isEmpty());
        EXPECT_TRUE(t[QStringLiteral("raison")].isNull());
        const double recul = proposition[QStringLiteral("recul")].toDouble();
        const double minimum =
            apres[t[QStringLiteral("trou")].toInt()][QStringLiteral("banquette_min_3d")].toDouble();
        // The survey file keeps the head to the millimetre; no proposal here lies that near B.
        EXPECT_GE(minimum, 3.5);
        if (recul > 1.5) {
            EXPECT_LT(minimum, 3.6);
        }
        EXPECT_NEAR(minimum, proposition[QStringLiteral("banquette_min_3d")].toDouble(), 1e-3);
    }
    EXPECT_EQ(DuFront(controle(sortie), 2), DuFront(controle(sample), 2));
}

// By the deviation, from the option or from the parameters file: every proposal keeps the
// admitted minimum (3 m, B - 0.5 by default), and its largest burden is no more than the
// burden criterion's, whose proposal is one the deviation also weighs (all its burdens at B
// or more, its deviation is its largest burden less B).
TEST(TalvexCli, ConceptionParEcart)
{
    QTemporaryDir dossier;
    const QString releve = dossier.filePath(QStringLiteral("ecart.rel"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVEX_SAMPLES "/sample.rel"), releve));
    const auto concoit = [&](const QStringList &options) {
        const Sortie s =
            lancer(QStringList{QStringLiteral("conception"), releve, QStringLiteral("--front"),
                               QStringLiteral("1"), QStringLiteral("--banquette"),
                               QStringLiteral("3.5"), QStringLiteral("--bourrage"),
                               QStringLiteral("2.5"), QStringLiteral("--json")}
                   << options);
        EXPECT_EQ(s.code, 0) << s.erreur.toStdString();
        return Trous(s);
    };
    const QJsonArray prevue = concoit({});
    EXPECT_EQ(concoit({QStringLiteral("--critere"), QStringLiteral("prevue")}), prevue);
    const QJsonArray ecart = concoit({QStringLiteral("--critere"), QStringLiteral("ecart")});
    ASSERT_EQ(ecart.size(), prevue.size());
    bool autre = false;
    for (qsizetype i = 0; i < ecart.size(); ++i) {
        const QJsonObject e = ecart[i][QStringLiteral("proposition")].toObject();
        const QJsonObject b = prevue[i][QStringLiteral("proposition")].toObject();
        ASSERT_FALSE(e.isEmpty() || b.isEmpty());
        EXPECT_GE(e[QStringLiteral("banquette_min_3d")].toDouble(), 3);
        EXPECT_LE(e[QStringLiteral("banquette_max")].toDouble(),
                  b[QStringLiteral("banquette_max")].toDouble() + 1e-9);
        autre = autre || e != b;
    }
    EXPECT_TRUE(autre);

    QFile tir(dossier.filePath(QStringLiteral("ecart.tir")));
    ASSERT_TRUE(tir.open(QIODevice::WriteOnly));
    tir.write(
        R"({"format": "talvex-tir", "version": 1, "parametres": {"critere_conception": "ecart"}})");
    tir.close();
    EXPECT_EQ(concoit({}), ecart);
    // The option still rules over the file.
    EXPECT_EQ(concoit({QStringLiteral("--critere"), QStringLiteral("prevue")}), prevue);
}

// The table, the reason where there is no proposal, and the options of the limits.
TEST(TalvexCli, ConceptionTableRaisonsEtLimites)
{
    const QString controle = QStringLiteral(TALVEX_TEST_DATA "/controle-banquettes.rel");
    const QStringList front2{QStringLiteral("conception"),  controle,
                             QStringLiteral("--front"),     QStringLiteral("2"),
                             QStringLiteral("--locale"),    QStringLiteral("fr_FR"),
                             QStringLiteral("--banquette"), QStringLiteral("3")};
    // 2.5 m behind a vertical face at 3 m of setback: 3 m at 3.5 m of setback.
    const Sortie s = lancer(front2);
    EXPECT_EQ(s.code, 0) << s.erreur.toStdString();
    EXPECT_EQ(QString::fromUtf8(s.standard),
              QStringLiteral(
                  "Front  Trou  Recul  Inclinaison  Longueur forée  Banquette min. 3D  Banquette "
                  "max.  Recul proposé  Inclinaison proposée  Longueur proposée  Banquette min. "
                  "3D proposée  Banquette max. proposée  Raison\n"
                  "    2     3   3,00            0           10,00               2,50            "
                  "2,50           3,50                     0              10,00                   "
                  "     3,00                     3,00  \n"));
    const Sortie court =
        lancer(QStringList(front2) << QStringLiteral("--recul-max") << QStringLiteral("3,4"));
    EXPECT_EQ(court.code, 2);
    EXPECT_EQ(QString::fromUtf8(court.standard).split(QLatin1Char('\n'))[1].simplified(),
              QStringLiteral("2 3 3,00 0 10,00 2,50 2,50 banquette prévue atteinte à aucun recul "
                             "jusqu'au recul maximal"));

    // Within 5-10 degrees only: the vertical face is best met by the least inclination.
    const Sortie incl = lancer({QStringLiteral("conception"), controle, QStringLiteral("--front"),
                                QStringLiteral("1"), QStringLiteral("--banquette"),
                                QStringLiteral("3"), QStringLiteral("--inclinaisons"),
                                QStringLiteral("5-10"), QStringLiteral("--json")});
    EXPECT_EQ(incl.code, 0) << incl.erreur.toStdString();
    for (const auto &t : Trous(incl))
        EXPECT_EQ(t[QStringLiteral("proposition")][QStringLiteral("inclinaison")].toInt(), 5);

    const struct {
        QStringList arguments;
        const char *erreur;
    } refus[] = {
        {{QStringLiteral("--front"), QStringLiteral("1"), QStringLiteral("--inclinaisons"),
          QStringLiteral("5")},
         "--inclinaisons : '5' n'est pas de la forme A-B"},
        {{QStringLiteral("--front"), QStringLiteral("1"), QStringLiteral("--inclinaisons"),
          QStringLiteral("5-90")},
         "--inclinaisons : '90' doit être un nombre entier de 0 à 89°"},
        {{QStringLiteral("--front"), QStringLiteral("1"), QStringLiteral("--inclinaisons"),
          QStringLiteral("10-")},
         "--inclinaisons : '10-' n'est pas de la forme A-B"},
        // Limits that leave nothing to search are the user's to mend, not a hole's verdict.
        {{QStringLiteral("--front"), QStringLiteral("1"), QStringLiteral("--banquette"),
          QStringLiteral("3"), QStringLiteral("--inclinaisons"), QStringLiteral("20-10")},
         "Limites de conception vides : début de --inclinaisons (20°) dépasse fin de "
         "--inclinaisons (10°) ; aucune inclinaison à essayer"},
        {{QStringLiteral("--front"), QStringLiteral("1"), QStringLiteral("--banquette"),
          QStringLiteral("3"), QStringLiteral("--recul-min"), QStringLiteral("5"),
          QStringLiteral("--recul-max"), QStringLiteral("4")},
         "Limites de conception vides : --recul-max (4 m) est inférieur à --recul-min (5 m) ; "
         "aucun recul à essayer"},
        {{QStringLiteral("--front"), QStringLiteral("1"), QStringLiteral("--banquette"),
          QStringLiteral("0,5"), QStringLiteral("--recul-min"), QStringLiteral("1,53"),
          QStringLiteral("--recul-max"), QStringLiteral("1,57")},
         "Limites de conception vides : aucun recul au dixième de mètre entre --recul-min "
         "(1,53 m) et --recul-max (1,57 m)"},
        {{QStringLiteral("--front"), QStringLiteral("1"), QStringLiteral("--banquette"),
          QStringLiteral("0,5"), QStringLiteral("--recul-min"), QStringLiteral("2")},
         "Limites de conception vides : sans --recul-max, le recul maximal est 3 fois "
         "--banquette (0,5 m), soit 1,5 m, moins que --recul-min (2 m) ; aucun recul à essayer"},
        {{QStringLiteral("--front"), QStringLiteral("1"), QStringLiteral("--banquette"),
          QStringLiteral("0,0001")},
         "--banquette : '0,0001' doit être 0 (aucune) ou compris entre 0,5 et 20 m"},
        {{QStringLiteral("--front"), QStringLiteral("1"), QStringLiteral("--critere"),
          QStringLiteral("large")},
         "--critere : 'large' n'est pas l'un de « prevue », « ecart »"},
        {{}, "il faut --front et sa valeur"},
        {{QStringLiteral("--front"), QStringLiteral("7")},
         "Aucun profil du relevé ne porte le numéro de front 7 : rien n'est calculé."},
    };
    for (const auto &r : refus) {
        const Sortie e = lancer(QStringList{QStringLiteral("conception"), controle} << r.arguments);
        EXPECT_EQ(e.code, 1) << r.erreur;
        EXPECT_TRUE(e.standard.isEmpty());
        EXPECT_EQ(QString::fromUtf8(e.erreur), QStringLiteral("talvex-cli : ") +
                                                   QString::fromUtf8(r.erreur) + QLatin1Char('\n'));
    }
}
