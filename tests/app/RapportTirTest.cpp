/*
 * Runs the companion program, reads back what it prints and checks the blasting report against
 * figures obtained another way. Rapport prints the report to a PDF and hands it to LitPdf; Lignes
 * then turns the words of one page into text lines that Contient searches. The expected figures
 * come from Json, which runs the calculation commands with the same options, so the report and the
 * companion must agree. The map page is also rendered to an image and its colours are measured
 * against the operations recorded for the screen. The temporary directory of each test must
 * outlive the reading of the files put in it.
 */
#include "LancementCli.h"
#include "PdfLu.h"
#include "format/FormatSettings.h"
#include "format/NombreTexte.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <map>

using talvex::essai::LitPdf;
using talvex::essai::PdfLu;

namespace
{

// Five vertical holes 3 m behind a face at 30 m from the station, 1 m apart; the face bulges
// 1.5 m towards hole 3 halfway down.
const QString carte = QStringLiteral(TALVEX_TEST_DATA "/carte-banquettes.rel");

// Nombre writes the expected figures with these settings, which have to match the --locale fr_FR
// passed in parametres.
const talvex::FormatSettings fr = talvex::FormatSettings::francais();

// Each option is followed by its value, with decimal commas as the French locale writes them. The
// site law is kept out of this list so that a test can leave out one or both of its constants.
const QStringList parametres = {
    QStringLiteral("--diametre"),         QStringLiteral("115"),
    QStringLiteral("--densite"),          QStringLiteral("1,2"),
    QStringLiteral("--bourrage"),         QStringLiteral("2,5"),
    QStringLiteral("--banquette-prevue"), QStringLiteral("3"),
    QStringLiteral("--distance-ouvrage"), QStringLiteral("300"),
    QStringLiteral("--trous-par-retard"), QStringLiteral("2"),
    QStringLiteral("--vitesse-limite"),   QStringLiteral("10"),
    QStringLiteral("--locale"),           QStringLiteral("fr_FR"),
};
// The point in 1.6 is deliberate input beside the commas above: the summary must still show 1,6.
const QStringList loiDeSite = {QStringLiteral("--loi-k"), QStringLiteral("1140"),
                               QStringLiteral("--loi-beta"), QStringLiteral("1.6")};

// Goes through the talvex formatter with French settings because QString::number would write a
// decimal point, and no figure with decimals would then be found in the report.
QString Nombre(double v, int decimales)
{
    return talvex::FloatToStrF(v, 15, decimales, fr);
}

// Output that is not JSON gives an empty object rather than an error, so callers check a count or
// a value that an empty object cannot satisfy.
QJsonObject Json(const QStringList &arguments)
{
    const Sortie s = lancer(arguments);
    // Codes up to 2 are let through, so a command that prints its JSON but ends with 1 or 2 does
    // not fail at this point.
    EXPECT_LE(s.code, 2) << s.erreur.toStdString();
    return QJsonDocument::fromJson(s.standard).object();
}

// The lines of a page as read: its words joined in reading order, one blank between them.
QStringList Lignes(const PdfLu &pdf, int page)
{
    // The words are copied because the sort below reorders them, and the PdfLu is read again for
    // other pages.
    std::vector<talvex::essai::MotPdf> mots;
    for (const auto &m : pdf.mots)
        if (m.page == page)
            mots.push_back(m);
    // Words whose heights differ by 0.1 cm or less count as one line and are ordered by x. This
    // relies on the words of a line lying that close and on separate lines lying further apart.
    std::sort(mots.begin(), mots.end(), [](const auto &a, const auto &b) {
        return std::abs(a.y - b.y) > 0.1 ? a.y < b.y : a.x < b.x;
    });
    QStringList lignes;
    // Starts above the page, so the first word always opens a line and last() is not called on an
    // empty list.
    double y = -1;
    for (const auto &m : mots) {
        if (std::abs(m.y - y) > 0.1)
            lignes << QString();
        else
            lignes.last() += QLatin1Char(' ');
        // The reader's text can still hold the apostrophe as an entity, while the expected strings
        // hold the plain character.
        lignes.last() += QString(m.texte).replace(QStringLiteral("&apos;"), QStringLiteral("'"));
        // Each word is compared with the one before it, not with the first of the line, so a
        // slight drift in height along a line does not split it.
        y = m.y;
    }
    return lignes;
}

// Looks for a part of a line, so a label can be checked without its neighbours. Where a whole row
// must match, the tests call contains on the list itself.
bool Contient(const QStringList &lignes, const QString &texte)
{
    return std::any_of(lignes.begin(), lignes.end(),
                       [&](const QString &l) { return l.contains(texte); });
}

// Prints front 1 of the map survey to the given path, then reads that file back. The caller's
// options come last on the command line.
PdfLu Rapport(const QString &pdf, const QStringList &options)
{
    const Sortie s = lancer(QStringList{QStringLiteral("print"), carte, QStringLiteral("--page"),
                                        QStringLiteral("rapport"), QStringLiteral("--front"),
                                        QStringLiteral("1"), QStringLiteral("--pdf"), pdf} +
                            options);
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a function
    // that returns one.
    EXPECT_EQ(s.code, 0) << s.erreur.toStdString();
    return LitPdf(pdf);
}

} // namespace

// Every page in order, each numbered over the whole report, the map's page landscape, and the
// summary's and the check's figures those of the companion's JSON for the same parameters.
TEST(RapportTir, PagesDansLOrdreEtChiffresDuCompagnon)
{
    QTemporaryDir dossier;
    const PdfLu pdf =
        Rapport(dossier.filePath(QStringLiteral("rapport.pdf")), parametres + loiDeSite);
    // Summary, map, check, firing plan, two pages of four profiles for five holes.
    ASSERT_EQ(pdf.pages, 6);
    // One title per page, found at index page - 1. Holes 1 to 4 fill page 5, which is why page 6
    // opens with hole 5.
    const char *titres[] = {"Rapport de tir",
                            "Carte des banquettes",
                            "Contrôle des banquettes",
                            "Plan de tir",
                            "Trou : 1",
                            "Trou : 5"};
    for (int page = 1; page <= 6; ++page) {
        const QStringList lignes = Lignes(pdf, page);
        EXPECT_TRUE(Contient(lignes, QString::fromUtf8(titres[page - 1]))) << page;
        // Looks for the word within the top centimetre only, then keeps its position for the check
        // of x below.
        const auto numero = std::find_if(pdf.mots.begin(), pdf.mots.end(), [&](const auto &m) {
            return m.page == page && m.texte == QStringLiteral("Page") && m.y < 1;
        });
        // Must stop the test here, because numero is dereferenced further down.
        ASSERT_NE(numero, pdf.mots.end()) << page;
        // One number a page: the report's, none of a page's own.
        EXPECT_EQ(std::count_if(pdf.mots.begin(), pdf.mots.end(),
                                [&](const auto &m) {
                                    return m.page == page && m.texte == QStringLiteral("Page");
                                }),
                  1)
            << page;
        EXPECT_TRUE(Contient(lignes, QStringLiteral("Page %1 / 6").arg(page))) << page;
        // The number keeps its distance to the right edge: 21 - 18.1 and 29.7 - 26.8 both give 2.9
        // cm, so a number placed for portrait would fail on the landscape page.
        const bool paysage = page == 2;
        EXPECT_NEAR(pdf.tailles[static_cast<size_t>(page - 1)].largeur, paysage ? 29.7 : 21, 0.1);
        EXPECT_NEAR(numero->x, paysage ? 26.8 : 18.1, 0.05) << page;
    }

    // Shared by charge and check so that both calculate from the parameters given to the report.
    // Only charge gets --front 1 in addition.
    const QStringList options =
        QStringList{carte, QStringLiteral("--json")} + parametres + loiDeSite;
    const QJsonObject plan =
        Json(QStringList{QStringLiteral("charge"), QStringLiteral("--front"), QStringLiteral("1")} +
             options);
    const QJsonArray trous = plan[QStringLiteral("trous")].toArray();
    const QJsonObject front = plan[QStringLiteral("fronts")].toArray()[0].toObject();
    const QJsonObject vibration = plan[QStringLiteral("vibration")].toObject();
    ASSERT_EQ(trous.size(), 5);
    // A missing or null key reads as 0, so a renamed key shows up as a figure the report does not
    // contain.
    const auto v = [](const QJsonObject &o, const char *cle) {
        return o[QLatin1String(cle)].toDouble();
    };
    // Summed here from the holes, so the drilled length of the summary is checked against an
    // independent total.
    double metres = 0;
    QStringList alertes;
    for (const auto &t : trous) {
        const QJsonObject trou = t.toObject();
        metres += v(trou, "longueur_foree");
        QStringList libelles;
        for (const auto &a : trou[QStringLiteral("alertes")].toArray())
            libelles << a.toString();
        // Builds the line the summary should hold, the labels of one hole being joined by commas.
        // A hole without alerts adds nothing, which the two negative checks below depend on.
        if (!libelles.isEmpty())
            alertes << QStringLiteral("Trou %1 : %2")
                           .arg(trou[QStringLiteral("trou")].toInt())
                           .arg(libelles.join(QStringLiteral(", ")));
    }
    ASSERT_EQ(alertes.size(), 3); // holes 2 to 4 lie too near the bulge

    const QStringList synthese = Lignes(pdf, 1);
    // Both distances are rounded up before formatting, so 123.2 is expected as 124 and the printed
    // distance is not shorter than the calculated one. The rock density is expected as a default
    // even though --densite is given, because that option sets a different density.
    const QStringList attendus =
        QStringList{
            QStringLiteral("Chantier : Carte essai Palier : Palier 1 Front : 1"),
            QStringLiteral("Date du relevé : 15/12/2026"),
            QStringLiteral("Fichier : ") + carte,
            QStringLiteral("Diamètre : 115 mm"),
            QStringLiteral("Constante K de la loi de site : 1140"),
            QStringLiteral("Exposant β de la loi de site : 1,6"),
            QStringLiteral("Trous par retard : 2"),
            QStringLiteral("Densité de la roche : 2,6 t/m³ (par défaut)"),
            QStringLiteral("Nombre de trous : 5"),
            QStringLiteral("Métrage foré : %1 m").arg(Nombre(metres, 2)),
            QStringLiteral("Charge totale : %1 kg").arg(Nombre(v(front, "charge_totale"), 1)),
            QStringLiteral("Volume total : %1 m³").arg(Nombre(v(front, "volume_total"), 1)),
            QStringLiteral("Consommation : %1 kg/m³").arg(Nombre(v(front, "consommation"), 3)),
            QStringLiteral("Distance de sécurité : %1 m")
                .arg(Nombre(std::ceil(v(front, "distance_securite")), 0)),
            QStringLiteral("Charge instantanée : %1 kg")
                .arg(Nombre(v(vibration, "charge_instantanee"), 1)),
            QStringLiteral("Distance réduite : %1 m/kg^1/2")
                .arg(Nombre(v(vibration, "distance_reduite"), 2)),
            QStringLiteral("Vitesse particulaire estimée (loi de site) : %1 mm/s")
                .arg(Nombre(v(vibration, "vitesse"), 2)),
            QStringLiteral("Distance où la vitesse atteint 10 mm/s (loi de site) : %1 m")
                .arg(Nombre(std::ceil(v(vibration, "distance_limite")), 0)),
        } +
        alertes;
    for (const QString &texte : attendus)
        EXPECT_TRUE(Contient(synthese, texte)) << texte.toStdString();
    // Hole 1 has no alert and must not be listed, and the sentence for a front without alerts must
    // not appear beside the three lines expected above.
    EXPECT_FALSE(Contient(synthese, QStringLiteral("Trou 1 :")));
    EXPECT_FALSE(Contient(synthese, QStringLiteral("Aucun trou en alerte")));

    // The check: one row per hole with the in-plane and 3-D minima and the status.
    const QJsonObject check = Json(QStringList{QStringLiteral("check")} + options);
    const QStringList controle = Lignes(pdf, 3);
    // Counts the rows compared, since an empty array from check would otherwise pass without a
    // single comparison.
    int rangs = 0;
    for (const auto &t : check[QStringLiteral("trous")].toArray()) {
        const QJsonObject trou = t.toObject();
        // check runs without --front, so holes of other fronts are skipped here; the report covers
        // front 1 only.
        if (trou[QStringLiteral("front")].toInt() != 1)
            continue;
        ++rangs;
        // The leading 1 is the front number. The call with seven strings fills %2 to %8 in one
        // pass, in the order of the columns.
        const QString ligne =
            QStringLiteral("1 %1 %2 %3 %4 %5 %6 %7 prévu %8")
                .arg(trou[QStringLiteral("trou")].toInt())
                .arg(Nombre(v(trou, "banquette_moyenne"), 2), Nombre(v(trou, "banquette_min"), 2),
                     Nombre(v(trou, "profondeur_min"), 2), Nombre(v(trou, "banquette_pied"), 2),
                     Nombre(v(trou, "banquette_min_3d"), 2),
                     Nombre(v(trou, "profondeur_min_3d"), 2),
                     trou[QStringLiteral("statut")].toString());
        // Compares the whole line, so an extra, missing or swapped column fails too.
        EXPECT_TRUE(controle.contains(ligne)) << ligne.toStdString();
    }
    EXPECT_EQ(rangs, 5);

    // The map: its legend, the hole numbers and both scale bars.
    const QStringList carteLue = Lignes(pdf, 2);
    // The legend's bounds lie half a metre on each side of the planned burden: 3 - 0.5 and 3 +
    // 0.5.
    for (const QString &texte :
         {QStringLiteral("moins de 2,5 m"), QStringLiteral("de 2,5 à 3,5 m"),
          QStringLiteral("plus de 3,5 m"),
          QStringLiteral("m le long du front, à 30 m de la station"), QStringLiteral("en hauteur")})
        EXPECT_TRUE(Contient(carteLue, texte)) << texte.toStdString();
    for (int trou = 1; trou <= 5; ++trou)
        EXPECT_TRUE(std::any_of(pdf.mots.begin(), pdf.mots.end(), [&](const auto &m) {
            // Keeps to the height of the map's frame, which starts at 0.5 + 3.3 = 3.8 cm and is 14
            // cm high, hence 17.8. Digits in the title or in the page number therefore do not
            // count as hole numbers.
            return m.page == 2 && m.texte == QString::number(trou) && m.y > 3.8 && m.y < 17.8;
        })) << trou;
}

// Without K or beta there is no estimate: the velocity and the limit distance are null in
// the JSON and the report says why, never "loi de site"; what needs no site law stays.
TEST(RapportTir, SansLoiDeSitePasDEstimation)
{
    QTemporaryDir dossier;
    // Neither constant, then K alone, then beta alone: one of the two must not be enough to
    // produce an estimate.
    for (const QStringList &partielle :
         {QStringList{}, QStringList{QStringLiteral("--loi-k"), QStringLiteral("1140")},
          QStringList{QStringLiteral("--loi-beta"), QStringLiteral("1,6")}}) {
        const QJsonObject vibration =
            Json(QStringList{QStringLiteral("charge"), carte, QStringLiteral("--json")} +
                 parametres + partielle)[QStringLiteral("vibration")]
                .toObject();
        EXPECT_GT(vibration[QStringLiteral("distance_reduite")].toDouble(), 0);
        // isNull is false for an absent key, so the key has to be present and hold null.
        EXPECT_TRUE(vibration[QStringLiteral("vitesse")].isNull());
        EXPECT_TRUE(vibration[QStringLiteral("distance_limite")].isNull());

        const PdfLu pdf =
            Rapport(dossier.filePath(QStringLiteral("sans-loi.pdf")), parametres + partielle);
        const QStringList synthese = Lignes(pdf, 1);
        EXPECT_TRUE(Contient(synthese, QStringLiteral("Distance réduite : ")));
        EXPECT_TRUE(Contient(
            synthese,
            QStringLiteral(
                "Vitesse particulaire : non estimée (constantes K et β non renseignées)")));
        // Only the lines on velocity and limit distance are searched, because the line that
        // repeats the constant K has "loi de site" in its own label.
        const QStringList tout = Lignes(pdf, 1) + Lignes(pdf, 2);
        EXPECT_FALSE(Contient(tout.filter(QStringLiteral("Vitesse")) +
                                  tout.filter(QStringLiteral("Distance où")),
                              QStringLiteral("loi de site")));
    }
    // Nothing to scale without the distance: no scaled distance and no velocity, the limit
    // distance still there.
    const QJsonObject sansDistance =
        Json(QStringList{QStringLiteral("charge"), carte, QStringLiteral("--json"),
                         QStringLiteral("--diametre"), QStringLiteral("115"),
                         QStringLiteral("--densite"), QStringLiteral("1,2"),
                         QStringLiteral("--vitesse-limite"), QStringLiteral("10")} +
             loiDeSite)[QStringLiteral("vibration")]
            .toObject();
    // The scaled distance and the velocity both need the distance left out here, whereas the limit
    // distance follows from the site law and the velocity limit.
    EXPECT_TRUE(sansDistance[QStringLiteral("distance_reduite")].isNull());
    EXPECT_TRUE(sansDistance[QStringLiteral("vitesse")].isNull());
    EXPECT_GT(sansDistance[QStringLiteral("distance_limite")].toDouble(), 0);
}

// The map page at print resolution: a landscape sheet whose map fills its frame, coloured in
// the three bands in the same shares as the map on screen.
TEST(RapportTir, CarteSurPapierAuxCouleursDeLEcran)
{
    // Used for both the screen and the paper, so the two maps show the same front with the same
    // bands.
    const QStringList options = {carte,
                                 QStringLiteral("--front"),
                                 QStringLiteral("1"),
                                 QStringLiteral("--banquette-prevue"),
                                 QStringLiteral("3"),
                                 QStringLiteral("--bourrage"),
                                 QStringLiteral("2,5"),
                                 QStringLiteral("--locale"),
                                 QStringLiteral("fr_FR")};
    // The screen's map as recorded: each band's area from its triangles.
    const Sortie ecran = lancer(
        QStringList{QStringLiteral("render")} + options +
        QStringList{QStringLiteral("--view"), QStringLiteral("carte"), QStringLiteral("--ops")});
    ASSERT_EQ(ecran.code, 0) << ecran.erreur.toStdString();
    std::map<QString, double> aires;
    for (const QString &ligne : QString::fromUtf8(ecran.standard).split(QLatin1Char('\n'))) {
        // Splitting an empty line still gives one empty word, so mots[0] exists for every line.
        const QStringList mots = ligne.split(QLatin1Char(' '));
        if (mots[0] != QStringLiteral("Polygon"))
            continue;
        double aire = 0;
        // The first two words are the operation and its colour, the rest are x y pairs: a triangle
        // has 8 words, so n is 3.
        const qsizetype n = (mots.size() - 2) / 2;
        for (qsizetype i = 0; i < n; ++i) {
            // Wraps round to the first corner after the last, which closes the outline.
            const qsizetype j = (i + 1) % n;
            // Twice the signed area by the shoelace formula. The corners (0,0), (4,0), (0,3) add
            // 0, 12 and 0, which makes an area of 6 once halved.
            aire += mots[2 + 2 * i].toDouble() * mots[3 + 2 * j].toDouble() -
                    mots[2 + 2 * j].toDouble() * mots[3 + 2 * i].toDouble();
        }
        // The sign depends on the direction in which the corners are listed, so it is dropped
        // before the areas of one colour are added up.
        aires[mots[1]] += std::abs(aire) / 2;
    }

    QTemporaryDir dossier;
    const QString pdf = dossier.filePath(QStringLiteral("carte.pdf"));
    const Sortie papier = lancer(QStringList{QStringLiteral("print")} + options +
                                 QStringList{QStringLiteral("--page"), QStringLiteral("carte"),
                                             QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(papier.code, 0) << papier.erreur.toStdString();
    QProcess pdftoppm;
    // Without antialiasing of shapes, edge pixels are not blended and keep an exact band colour.
    // With -singlefile the image is named carte.png, without a page number. The tool has to be on
    // the path, otherwise the wait below fails.
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-aaVector"),
                    QStringLiteral("no"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                    pdf, dossier.filePath(QStringLiteral("carte"))});
    ASSERT_TRUE(pdftoppm.waitForFinished(60000));
    const QImage image(dossier.filePath(QStringLiteral("carte.png")));
    // 29.7 cm gives 3507.9 pixels and 21 cm gives 2480.3, so the tolerance of 2 only absorbs
    // rounding to whole pixels.
    ASSERT_NEAR(image.width(), 29.7 / 2.54 * 300, 2); // A4 landscape at 300 dpi
    ASSERT_NEAR(image.height(), 21 / 2.54 * 300, 2);

    // Colours as $00BBGGRR, as the recorded polygons name them.
    const std::map<QRgb, QString> bandes = {{qRgb(255, 0, 0), QStringLiteral("0000FF")},
                                            {qRgb(0, 128, 0), QStringLiteral("008000")},
                                            {qRgb(0, 0, 255), QStringLiteral("FF0000")}};
    std::map<QString, double> pixels;
    // Starts as a null rectangle, which takes the first coloured pixel as it is and then grows to
    // enclose every other one.
    QRect coloree;
    for (int y = 0; y < image.height(); ++y) {
        // Reads four bytes per pixel, which holds only while the image loads in a 32-bit format.
        const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        // Alpha is forced to opaque before the lookup because qRgb sets it so in the keys of
        // bandes.
        for (int x = 0; x < image.width(); ++x)
            if (const auto b = bandes.find(ligne[x] | 0xFF000000); b != bandes.end()) {
                ++pixels[b->second];
                coloree |= QRect(x, y, 1, 1);
            }
    }
    double totalAires = 0;
    double totalPixels = 0;
    for (const auto &[couleur, aire] : aires) {
        // Checked before pixels is indexed, since operator[] would silently add the missing colour
        // with a count of 0.
        ASSERT_TRUE(pixels.contains(couleur)) << couleur.toStdString();
        totalAires += aire;
        totalPixels += pixels[couleur];
    }
    ASSERT_EQ(aires.size(), 3u);
    for (const auto &[couleur, aire] : aires) {
        // The areas are in screen units and the counts in printed dots, so only shares of the
        // total can be compared. A band covering 30 % on screen must cover between 29.8 and 30.2 %
        // on paper.
        EXPECT_NEAR(pixels[couleur] / totalPixels, aire / totalAires, 0.002)
            << couleur.toStdString();
    }

    // The face fills the frame within the map's own 40-pixel margin, 14 cm for 718 pixels;
    // the frame starts (1.5, 3.3) cm into the printable area, 5 mm into the sheet.
    const double pixelsParCm = 300 / 2.54;
    // About 0.78 cm, which puts the left edge of the coloured area at 2.78 cm, its top at 4.58 cm
    // and its right edge at 24.72 cm.
    const double marge = 40 * 14.0 / 718;
    EXPECT_NEAR(coloree.left() / pixelsParCm, 0.5 + 1.5 + marge, 0.05);
    EXPECT_NEAR(coloree.top() / pixelsParCm, 0.5 + 3.3 + marge, 0.05);
    // QRect::right() is the last column inside the rectangle, so one is added to get the edge
    // itself.
    EXPECT_NEAR((coloree.right() + 1) / pixelsParCm, 0.5 + 25 - marge, 0.05);
}

// A refused report must end with code 1 and one exact message. The same test then checks the page
// operations of a report that is accepted.
TEST(RapportTir, Refus)
{
    // A diameter without its density, a front the survey does not have, and the excluded lower
    // bound of beta, which is refused even though K is not given.
    const struct {
        QStringList options;
        QString message;
    } cas[] = {
        {{QStringLiteral("--diametre"), QStringLiteral("115")},
         QStringLiteral("il faut --densite et sa valeur")},
        {parametres + QStringList{QStringLiteral("--front"), QStringLiteral("7")},
         QStringLiteral("Aucun profil du relevé ne porte le numéro de front 7 : rien n'est "
                        "imprimé.")},
        {parametres + QStringList{QStringLiteral("--loi-beta"), QStringLiteral("0")},
         QStringLiteral("--loi-beta : '0' doit être compris entre 0 (exclu) et 10")},
    };
    for (const auto &c : cas) {
        const Sortie s =
            lancer(QStringList{QStringLiteral("print"), carte, QStringLiteral("--page"),
                               QStringLiteral("rapport"), QStringLiteral("--ops")} +
                   c.options);
        EXPECT_EQ(s.code, 1);
        // The whole error output is compared, so a second message or a missing line end fails as
        // well.
        EXPECT_EQ(QString::fromUtf8(s.erreur), QStringLiteral("talvex-cli : ") + c.message + "\n");
    }
    // As operations, the map's page is announced landscape and the next one portrait again.
    const Sortie ops = lancer(QStringList{QStringLiteral("print"), carte, QStringLiteral("--page"),
                                          QStringLiteral("rapport"), QStringLiteral("--ops")} +
                              parametres);
    ASSERT_EQ(ops.code, 0) << ops.erreur.toStdString();
    // Keeps only the operations that start a page or turn it. The text is already split into
    // lines, so ^ matches at the start of each one.
    const QStringList changements =
        QString::fromUtf8(ops.standard)
            .split(QLatin1Char('\n'))
            .filter(QRegularExpression(QStringLiteral("^(NewPage|PageOrientation)")));
    // The orientation comes before the NewPage it applies to. Page 1 is portrait without an
    // announcement, so the first entry is the turn to landscape for the map on page 2.
    EXPECT_EQ(changements.mid(0, 4), QStringList({"PageOrientation Landscape", "NewPage",
                                                  "PageOrientation Portrait", "NewPage"}));
}
