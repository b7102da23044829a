#include "LancementCli.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace
{

// Each profile's face line as a ribbon 1 cm wide: the profiles' points lie on the mesh, in
// the instrument's frame.
QByteArray RubansDesProfils(const QString &releve)
{
    const Sortie json = lancer({QStringLiteral("json"), releve});
    QByteArray obj;
    int sommets = 0;
    for (const QJsonValue &p : QJsonDocument::fromJson(json.standard)["Profils"].toArray()) {
        const QJsonArray points = p["PointsFront"].toArray();
        for (qsizetype k = 0; k + 1 < points.size(); ++k) {
            const QJsonArray a = points[k].toArray(), b = points[k + 1].toArray();
            const double l = std::hypot(a[0].toDouble(), a[1].toDouble());
            const double tx = -a[1].toDouble() / l * 0.01, ty = a[0].toDouble() / l * 0.01;
            for (const auto &[x, y, z] :
                 {std::array{a[0].toDouble(), a[1].toDouble(), a[2].toDouble()},
                  std::array{b[0].toDouble(), b[1].toDouble(), b[2].toDouble()},
                  std::array{b[0].toDouble() + tx, b[1].toDouble() + ty, b[2].toDouble()}})
                obj += "v " + QByteArray::number(x, 'g', 17) + " " +
                       QByteArray::number(y, 'g', 17) + " " + QByteArray::number(z, 'g', 17) + "\n";
            obj += "f " + QByteArray::number(sommets + 1) + " " + QByteArray::number(sommets + 2) +
                   " " + QByteArray::number(sommets + 3) + "\n";
            sommets += 3;
        }
    }
    return obj;
}

void Ecrit(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

QJsonArray Trous(const Sortie &s)
{
    return QJsonDocument::fromJson(s.standard)["trous"].toArray();
}

} // namespace

// The companion reads the scan FILE.scan associates with the survey, by a path relative to
// the survey's folder; --sans-face leaves it aside; a scan moved away is told and left aside.
TEST(TalvexCli, ScanAssocieAuReleve)
{
    QTemporaryDir dossier;
    const QString releve = dossier.filePath(QStringLiteral("tir.rel"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TALVEX_SAMPLES "/sample.rel"), releve));
    QDir(dossier.path()).mkdir(QStringLiteral("scans"));
    Ecrit(dossier.filePath(QStringLiteral("scans/face.obj")), RubansDesProfils(releve));
    Ecrit(dossier.filePath(QStringLiteral("tir.scan")),
          R"({"format": "talvex-scan", "version": 1, "fichier": "scans/face.obj",
              "repere": "station"})");

    const Sortie avec = lancer({QStringLiteral("check"), releve, QStringLiteral("--json")});
    ASSERT_FALSE(Trous(avec).isEmpty()) << avec.erreur.toStdString();
    for (const QJsonValue &t : Trous(avec)) {
        EXPECT_LT(t["ecart_scan"]["max"].toDouble(1), 1e-9);
        // Ribbons leave the space between the profiles uncovered.
        EXPECT_EQ(t["statut"].toString(), QStringLiteral("Face non couverte par le scan"));
    }
    EXPECT_TRUE(avec.erreur.isEmpty()) << avec.erreur.toStdString();

    const Sortie sans = lancer(
        {QStringLiteral("check"), releve, QStringLiteral("--json"), QStringLiteral("--sans-face")});
    for (const QJsonValue &t : Trous(sans)) {
        EXPECT_TRUE(t["ecart_scan"].isNull());
        EXPECT_NE(t["statut"].toString(), QStringLiteral("Face non couverte par le scan"));
    }

    ASSERT_TRUE(QFile::rename(dossier.filePath(QStringLiteral("scans/face.obj")),
                              dossier.filePath(QStringLiteral("face.obj"))));
    const Sortie deplace = lancer({QStringLiteral("check"), releve, QStringLiteral("--json")});
    EXPECT_EQ(deplace.standard, sans.standard);
    EXPECT_EQ(deplace.code, sans.code);
    EXPECT_TRUE(QString::fromUtf8(deplace.erreur)
                    .startsWith(QStringLiteral("Attention : le scan associé au relevé « %1 » est "
                                               "introuvable")
                                    .arg(QDir::toNativeSeparators(
                                        dossier.filePath(QStringLiteral("scans/face.obj"))))))
        << deplace.erreur.toStdString();

    // --face names another scan; face --releve tells how much of it the survey keeps.
    const QString ailleurs = dossier.filePath(QStringLiteral("face.obj"));
    const Sortie nomme = lancer({QStringLiteral("check"), releve, QStringLiteral("--json"),
                                 QStringLiteral("--face"), ailleurs});
    EXPECT_EQ(Trous(nomme), Trous(avec));
    const Sortie face = lancer({QStringLiteral("face"), ailleurs, QStringLiteral("--json"),
                                QStringLiteral("--releve"), releve, QStringLiteral("--repere"),
                                QStringLiteral("station")});
    const QJsonObject resume = QJsonDocument::fromJson(face.standard).object();
    EXPECT_GT(resume["points_retenus"].toDouble(), 0);
    EXPECT_EQ(resume["points_retenus"].toDouble(), resume["points"].toDouble());
}

// A patch of scan in the first front's corridor (the sample's holes 1 to 6, heads and toes
// widened by 20 m) and out of the second's: the second front is told on the error output and
// in `face --json`, and checked against its profiles.
TEST(TalvexCli, FrontNonAtteintParLeScan)
{
    QTemporaryDir dossier;
    const QString releve = QStringLiteral(TALVEX_SAMPLES "/sample.rel");
    const QString scan = dossier.filePath(QStringLiteral("bord.obj"));
    Ecrit(scan, "v 40 -15 4\nv 40 -14 4\nv 40 -15 5\nf 1 2 3\n");
    const Sortie face =
        lancer({QStringLiteral("face"), scan, QStringLiteral("--json"), QStringLiteral("--releve"),
                releve, QStringLiteral("--repere"), QStringLiteral("station")});
    EXPECT_EQ(QJsonDocument::fromJson(face.standard)["fronts_non_atteints"].toArray(),
              QJsonArray{2})
        << face.standard.toStdString();

    const Sortie check =
        lancer({QStringLiteral("check"), releve, QStringLiteral("--json"), QStringLiteral("--face"),
                scan, QStringLiteral("--repere"), QStringLiteral("station")});
    EXPECT_TRUE(QString::fromUtf8(check.erreur)
                    .startsWith(QStringLiteral("Attention : Le scan « %1 » n'atteint pas le front "
                                               "2 : ses trous sont contrôlés contre la face de ses "
                                               "profils.\n")
                                    .arg(QDir::toNativeSeparators(scan))))
        << check.erreur.toStdString();
    for (const QJsonValue &t : Trous(check))
        EXPECT_EQ(t["ecart_scan"].isNull(), t["front"].toInt() == 2) << t["trou"].toInt();

    // Without a survey, nothing is said of fronts.
    const Sortie seul = lancer({QStringLiteral("face"), scan, QStringLiteral("--json")});
    EXPECT_TRUE(QJsonDocument::fromJson(seul.standard)["fronts_non_atteints"].isNull());
}

// Commands that take the face name their options and refuse a frame they do not know.
TEST(TalvexCli, OptionsDeLaFace)
{
    const QString releve = QStringLiteral(TALVEX_SAMPLES "/sample.rel");
    for (const char *commande : {"check", "charge", "conception", "export", "print", "render"}) {
        SCOPED_TRACE(commande);
        const Sortie s = lancer({QString::fromLatin1(commande), releve, QStringLiteral("--face"),
                                 QStringLiteral("/nulle/part.ply")});
        EXPECT_EQ(s.code, 1);
        EXPECT_FALSE(s.erreur.contains("option inconnue")) << s.erreur.toStdString();
    }
    const Sortie repere = lancer({QStringLiteral("check"), releve, QStringLiteral("--face"),
                                  QStringLiteral("/nulle/part.ply"), QStringLiteral("--repere"),
                                  QStringLiteral("x")});
    EXPECT_EQ(QString::fromUtf8(repere.erreur),
              QStringLiteral("talvex-cli : --repere attend « site » ou « station », pas « x »\n"));
}
