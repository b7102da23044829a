/*
 * Runs the face command on small scan files written on the spot and compares its whole report, as
 * JSON or as text, with the expected one. Each test writes its scans in a temporary folder, passes
 * their paths to the program and reads back the exit code and both output streams. A mesh, an
 * empty cloud, a text cloud and an unsupported format are covered.
 */
#include "LancementCli.h"

#include <QTemporaryDir>

namespace
{

// The file is closed when the local QFile goes out of scope, so its bytes are on disk before the
// caller starts the program. The path is valid only while the caller's folder lives.
QString Ecrit(const QTemporaryDir &dossier, const char *nom, const QByteArray &octets)
{
    const QString chemin = dossier.filePath(QString::fromLatin1(nom));
    QFile fichier(chemin);
    EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
    return chemin;
}

// Two triangles of a 1 m square in site coordinates: the box in full precision, the
// spacing between its corners.
const QByteArray Maillage = "v 512300.125 6710250.5 182.5\nv 512301.125 6710250.5 182.5\n"
                            "v 512301.125 6710250.5 183.5\nv 512300.125 6710250.5 183.5\n"
                            "f 1 2 3 4\n";

} // namespace

TEST(TalvexCli, FaceJson)
{
    QTemporaryDir dossier;
    const Sortie maillage = lancer(
        {QStringLiteral("face"), Ecrit(dossier, "carre.obj", Maillage), QStringLiteral("--json")});
    EXPECT_EQ(maillage.code, 0) << maillage.erreur.toStdString();
    // Compared as a whole, so key order, layout and null are fixed too. The quadrilateral counts
    // as two triangles, and each corner's nearest neighbour is 1 m away.
    EXPECT_EQ(maillage.standard.toStdString(), R"({
  "format": "obj",
  "points": 4,
  "points_retenus": null,
  "triangles": 2,
  "boite": {
    "min": [512300.125, 6710250.5, 182.5],
    "max": [512301.125, 6710250.5, 183.5]
  },
  "espacement_median": 1,
  "fronts_non_atteints": null
}
)");
    // A cloud has no triangles; an empty one no box and no spacing either.
    const Sortie vide =
        lancer({QStringLiteral("face"), Ecrit(dossier, "vide.xyz", ""), QStringLiteral("--json")});
    EXPECT_EQ(vide.standard.toStdString(), R"({
  "format": "texte",
  "points": 0,
  "points_retenus": null,
  "triangles": null,
  "boite": null,
  "espacement_median": null,
  "fronts_non_atteints": null
}
)");
}

TEST(TalvexCli, FaceTexteEtRefus)
{
    QTemporaryDir dossier;
    // The decimal comma leaves the semicolon as separator, and the heading is not counted as a
    // point. The two points differ only in Y, by 2.25 - 2 = 0.25, which is the median spacing.
    const QString nuage = Ecrit(dossier, "nuage.csv", "X;Y;Z\n1,5;2;3\n1,5;2,25;3\n");
    const Sortie texte = lancer(
        {QStringLiteral("face"), nuage, QStringLiteral("--locale"), QStringLiteral("fr_FR")});
    EXPECT_EQ(texte.code, 0);
    EXPECT_EQ(
        QString::fromUtf8(texte.standard),
        QStringLiteral("Scan : %1\nFormat : nuage de points texte (séparateur « ; »)\n"
                       "Points : 2\nTriangles : aucun (nuage de points)\n"
                       "Boîte : X de 1,500 à 1,500 ; Y de 2,000 à 2,250 ; Z de 3,000 à 3,000\n"
                       "Espacement médian : 0,250 m\n")
            .arg(nuage));

    const QString laz = Ecrit(dossier, "nuage.laz", "LASF");
    const Sortie refus = lancer({QStringLiteral("face"), laz});
    EXPECT_EQ(refus.code, 1);
    // A refusal leaves the standard output empty: the reason goes to the error output alone.
    EXPECT_TRUE(refus.standard.isEmpty());
    EXPECT_EQ(QString::fromUtf8(refus.erreur),
              QStringLiteral("talvex-cli : Impossible de lire le scan « %1 » : Talvex ne lit pas "
                             "les fichiers LAZ : convertissez le fichier en LAS ou en PLY\n")
                  .arg(laz));
}
