/*
 * Runs the command-line export on a small survey and checks the exit code, the error output and
 * the exact content written. The fixture gives each test a fresh folder holding the survey and a
 * parameters file of the same base name, then puts the test's options after the common start of
 * the command. The exported file is read back from disk, so that what reached it is checked as
 * well as what the program reported.
 */
#include "LancementCli.h"

#include <QFile>
#include <QTemporaryDir>

namespace
{

// controle-banquettes.rel as chantier.rel, its parameters file placing the station at
// E 1000, N 5000, Z 200 with angle 0 bearing 90 (east); holes of 10 m, 115 mm.
class Export : public ::testing::Test
{
protected:
    Export()
    {
        EXPECT_TRUE(
            QFile::copy(QStringLiteral(TALVEX_TEST_DATA "/controle-banquettes.rel"), releve));
        // Not closed by hand: the local QFile flushes and closes when the constructor ends, before
        // a test starts the program that reads it.
        QFile tir(dossier.filePath(QStringLiteral("chantier.tir")));
        EXPECT_TRUE(tir.open(QIODevice::WriteOnly));
        tir.write(R"({"format": "talvex-tir", "version": 1, "parametres": {"station_est": 1000,
                      "station_nord": 5000, "station_altitude": 200, "gisement_zero": 90,
                      "diametre": 115}})");
    }

    Sortie exporte(const QStringList &options)
    {
        return lancer(QStringList{QStringLiteral("export"), releve} + options);
    }

    // Must stay declared before the two paths, whose initialisers use it; all three are ready when
    // the constructor's body runs.
    QTemporaryDir dossier;
    const QString releve = dossier.filePath(QStringLiteral("chantier.rel"));
    const QString sortie = dossier.filePath(QStringLiteral("plan"));
};

} // namespace

// The file's georeference with the northing overridden: each hole's head and bottom on the
// grid, going down to the north (towards the instrument, at horizontal angle 270).
TEST_F(Export, CsvDUnFrontEnCoordonneesDuChantier)
{
    const Sortie s = exporte({"--to", "csv", "--front", "1", "--nord", "6000,5", "--out", sortie});
    EXPECT_EQ(s.code, 0) << s.erreur.toStdString();
    EXPECT_EQ(s.erreur, QByteArray());
    // The azimuth is 270 + 90 = 360, written 0. The second hole, tilted 20° over 10 m, moves 10
    // sin 20° = 3.420 north (5953.5 to 5956.920) and drops 10 cos 20° = 9.397 (215 to 205.603).
    EXPECT_EQ(octets(sortie),
              QByteArray("Nom,X,Y,Z,Azimut,Inclinaison,Longueur,XPied,YPied,ZPied,Diametre\r\n"
                         "F1-T1,1000.000,5950.500,215.000,0.00,0.00,10.000,1000.000,5950.500,"
                         "205.000,115\r\n"
                         "F1-T2,1000.000,5953.500,215.000,0.00,20.00,10.000,1000.000,5956.920,"
                         "205.603,115\r\n"));
}

TEST_F(Export, IredesEtDxf)
{
    const Sortie iredes = exporte({"--to", "iredes", "--iredes-nord-x", "--out", sortie});
    EXPECT_EQ(iredes.code, 0) << iredes.erreur.toStdString();
    const QByteArray xml = octets(sortie);
    // Without --front both fronts are exported, hence three holes; the northing is now the file's,
    // 5000 - 50 = 4950.
    EXPECT_TRUE(xml.contains("<NumberOfHoles>3</NumberOfHoles>"));
    // The northing first.
    EXPECT_TRUE(xml.contains("<IR:PointX>4950.000</IR:PointX>")) << xml.toStdString();

    const QString forages = dossier.filePath(QStringLiteral("chantier.forages.csv"));
    QFile trace(forages);
    ASSERT_TRUE(trace.open(QIODevice::WriteOnly));
    trace.write("1;2;0;20;270\n1;2;10;22;268\n");
    trace.close();
    const Sortie dxf =
        exporte({"--to", "dxf", "--forages", forages, "--banquette-prevue", "3", "--out", sortie});
    EXPECT_EQ(dxf.code, 0) << dxf.erreur.toStdString();
    const QByteArray dessin = octets(sortie);
    EXPECT_TRUE(dessin.contains("AC1009"));
    // Group code 8 carries the layer: one polyline per designed hole, and a single one for the two
    // readings of the same drilled hole.
    EXPECT_EQ(dessin.count("POLYLINE\r\n  8\r\nTROUS\r\n"), 3);
    EXPECT_EQ(dessin.count("POLYLINE\r\n  8\r\nFORAGES\r\n"), 1);
    EXPECT_TRUE(dessin.endsWith("  0\r\nEOF\r\n"));
}

TEST_F(Export, SansGeoreferenceLeDit)
{
    const Sortie s = exporte({"--to", "csv", "--sans-parametres", "--out", sortie});
    // A missing georeference is only a warning: the message goes to the error output, yet the
    // export succeeds.
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(QString::fromUtf8(s.erreur),
              QStringLiteral("talvex-cli : Aucune géoréférence : les coordonnées sont celles du "
                             "relevé (station en 0, 0, 0, angle horizontal 0 vers le nord).\n"));
    EXPECT_TRUE(octets(sortie).contains("F2-T3,47.500,0.000,15.000,270.00,0.00,10.000,47.500"));
}

// A refused command writes nothing.
TEST_F(Export, Refus)
{
    const struct {
        QStringList options;
        QString message;
    } cas[] = {
        {{"--to", "csv", "--front", "7"},
         "Aucun profil du relevé ne porte le numéro de front 7 : rien n'est exporté."},
        {{"--to", "pdf"}, "--to iredes, --to csv ou --to dxf est attendu"},
        {{"--to", "csv", "--iredes-nord-x"}, "--iredes-nord-x ne vaut qu'avec --to iredes"},
        {{"--to", "dxf", "--gisement", "360"},
         "--gisement : '360' doit être compris entre 0 et 360° (exclu)"},
    };
    for (const auto &c : cas) {
        // --out is given each time so that the listed fault is the only reason to refuse.
        const Sortie s = exporte(c.options + QStringList{"--out", sortie});
        EXPECT_EQ(s.code, 1);
        EXPECT_EQ(QString::fromUtf8(s.erreur), QStringLiteral("talvex-cli : %1\n").arg(c.message));
        EXPECT_FALSE(QFile::exists(sortie)) << c.options.join(' ').toStdString();
    }
    // Kept out of the table because the loop adds --out to every case.
    EXPECT_EQ(QString::fromUtf8(exporte({"--to", "csv"}).erreur),
              QStringLiteral("talvex-cli : --out FICHIER est attendu\n"));
}
