/*
 * Checks the control CSV of a two-hole survey against exact bytes, both as text from
 * TexteCsvControle and as the file ExportControleCsv writes. The rows come from ControleReleve and
 * are passed with the survey they were made from. The number format is then changed, and last a
 * folder that does not exist must give an error that names the file.
 */
#include "rapports/ExportControleCsv.h"
#include "format/ErreurConversion.h"
#include "geometry/GeometrieTrou.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace talvex;

namespace
{

// Two vertical holes 3 m and 1.5 m behind a vertical face 10 m high; the second has
// no drilled length yet, so it is checked and written with its default one.
std::unique_ptr<TReleve> DeuxTrous()
{
    auto r = std::make_unique<TReleve>();
    const double recul[] = {3, 1.5};
    for (int i = 1; i <= 2; ++i) {
        TProfil &p = r->ProfilTrous[i];
        p.NumeroFront = 1;
        p.NumeroTrou = i;
        p.Recul = recul[i - 1];
        // Zero stands for a length not yet known; the row expected for this hole shows 10,00, the
        // height of the face.
        p.LongueurForee = i == 1 ? 10.25 : 0;
        p.Espacement = 3.5;
        p.Hauteurmire = 1.2;
        p.AngleHorizontal = 12.5;
        // The face is at X = 10, so the heads are at 13 and 11.5 and the burdens are the setbacks
        // themselves, 3 and 1.5 m.
        p.TeteTrou = {10 + recul[i - 1], 0, 10};
        p.PointsFront[1] = {10, 0, 10};
        p.PointsFront[2] = {10, 0, 0};
        CalculPointTrou(0, p);
    }
    return r;
}

// The second hole is measured in space down to its default drilled length.
const QByteArray CsvAttendu =
    "\xEF\xBB\xBF"
    "Front;Trou;Banquette moyenne;Banquette minimale;Profondeur du minimum;"
    "Banquette au pied;Banquette min. 3D;Profondeur 3D;For\xC3\xA9;\xC3\x89tat;Inclinaison;Recul;"
    "Longueur for\xC3\xA9"
    "e;Espacement;Hauteur mire;Angle horizontal\r\n"
    "1;1;3,00;3,00;2,00;3,00;3,00;2,00;pr\xC3\xA9vu;Conforme;0;3,00;10,25;3,50;1,20;12,50\r\n"
    "1;2;1,50;1,50;2,00;1,50;1,50;2,00;pr\xC3\xA9vu;Banquette "
    "faible;0;1,50;10,00;3,50;1,20;12,50\r\n";

} // namespace

TEST(ExportControleCsv, OctetsDUnReleveDeDeuxTrous)
{
    auto r = DeuxTrous();
    // The burden of 3 is above both numbers and gives "Conforme"; 1.5 is below both and gives
    // "Banquette faible".
    const auto lignes = ControleReleve(ContexteTir(*r), {2.5, 2});
    EXPECT_EQ(TexteCsvControle(*r, lignes, FormatSettings::francais()), CsvAttendu);

    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("controle.csv"));
    ExportControleCsv(nom, *r, lignes, FormatSettings::francais());
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), CsvAttendu);

    // Only the decimal sign changes with the format: fields are still parted by semicolons and the
    // state stays in French.
    const QByteArray anglais = TexteCsvControle(*r, lignes, FormatSettings::anglais());
    EXPECT_TRUE(
        anglais.contains("1;1;3.00;3.00;2.00;3.00;3.00;2.00;pr\xC3\xA9vu;Conforme;0;3.00;10.25;"
                         "3.50;1.20;12.50\r\n"));
}

TEST(ExportControleCsv, DossierAbsentDonneUnMessage)
{
    auto r = DeuxTrous();
    // Caught by hand because the message is checked too. FAIL() returns from the test without
    // throwing, so the handler does not see it.
    try {
        ExportControleCsv(QStringLiteral("/nonexistent/dir/controle.csv"), *r, {},
                          FormatSettings::francais());
        FAIL() << "no error";
    } catch (const ErreurConversion &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("controle.csv"))) << e.what();
    }
}
