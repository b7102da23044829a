/*
 * Checks the printed pages by drawing them on a recording canvas and comparing the recorded
 * commands with figures worked by hand. A test typically builds a survey with ReleveUnFront or
 * ReleveFronts, wraps the canvas in a Page with its pixels per centimetre, calls one printing
 * function and reads back canvas.lignes(). Those lines are compared as they are, cut into sheets
 * by Pages, or reduced to their texts by Textes and TextesSeuls. The record keeps the drawing
 * order, so comparing lists fixes the order as well as the positions. The expected numbers depend
 * on the resolution and on the survey's dimensions: changing either means working them out again.
 */
#include "ReleveEssai.h"
#include "canvas/RecordingCanvas.h"
#include "geometry/GeometrieTrou.h"
#include "print/PageDessus.h"
#include "print/PagePlanTir.h"
#include "print/PageProfil.h"
#include "print/PageQuatreProfils.h"
#include "print/PageTableau.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace talvex;
using namespace talvex::essai;

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to sit in the
// namespace of QString. These macros open that namespace when Qt is built inside one and are empty
// otherwise.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace
{

// 600 dots per inch: 1 cm is 236.22 pixels.
constexpr double ppc600 = 600 / 2.54;

const FormatSettings fr = FormatSettings::francais();

// One text written on the page, with its position in pixels. The defaulted equality lets whole
// vectors be compared in a single expectation.
struct Texte {
    int x;
    int y;
    QString texte;
    bool operator==(const Texte &) const = default;
};

// Stands beside Texte in the same namespace so that argument-dependent lookup finds it; a failed
// comparison then shows positions and words instead of raw bytes.
void PrintTo(const Texte &t, std::ostream *os)
{
    *os << t.x << ' ' << t.y << " \"" << t.texte.toStdString() << '"';
}

// Keeps the TextOut lines in drawing order and drops pen, font and line commands, which do not
// match the pattern. Coordinates may be negative, and the last group runs to the closing quote, so
// a text that itself contains quotes is kept whole.
std::vector<Texte> Textes(const QStringList &lignes)
{
    static const QRegularExpression re(QStringLiteral("^TextOut (-?\\d+) (-?\\d+) \"(.*)\"$"));
    std::vector<Texte> textes;
    for (const QString &ligne : lignes)
        if (const auto m = re.match(ligne); m.hasMatch())
            textes.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3)});
    return textes;
}

// The recorded lines split at each NewPage.
std::vector<QStringList> Pages(const RecordingCanvas &canvas)
{
    // Starts with one empty page because NewPage is recorded between sheets, not before the first:
    // a record without NewPage gives one page, and a NewPage at the very end would give an extra
    // empty one that the page counts catch.
    std::vector<QStringList> pages(1);
    for (const QString &ligne : canvas.lignes()) {
        if (ligne == QLatin1String("NewPage"))
            pages.emplace_back();
        else
            pages.back() << ligne;
    }
    return pages;
}

QStringList TextesSeuls(const QStringList &lignes)
{
    QStringList textes;
    for (const Texte &t : Textes(lignes))
        textes << t.texte;
    return textes;
}

} // namespace

// At 600 dpi the 5 cm lines fall on pixel 1181 along both axes; at 300 dpi down the sheet the
// horizontal one moves to 5 x 118.11 = 591 while the vertical one stays at x = 1181. A function
// using one resolution for both axes would fail the second case.
TEST(imprimecadre, ChaqueAxeAvecSaResolution)
{
    struct Cas {
        double ppcY;
        QStringList attendu;
    } cas[] = {
        {ppc600,
         {"PenColor 000000", "PenWidth 6", "MoveTo 236 236", "LineTo 4724 236", "LineTo 4724 6496",
          "LineTo 236 6496", "LineTo 236 236", "PenWidth 6", "MoveTo 236 1181", "LineTo 4724 1181",
          "MoveTo 1181 1181", "LineTo 1181 6496"}},
        // 600 x 300 dpi: x keeps 600 dpi, y and the width measured along y take 300.
        {300 / 2.54,
         {"PenColor 000000", "PenWidth 3", "MoveTo 236 118", "LineTo 4724 118", "LineTo 4724 3248",
          "LineTo 236 3248", "LineTo 236 118", "PenWidth 3", "MoveTo 236 591", "LineTo 4724 591",
          "MoveTo 1181 591", "LineTo 1181 3248"}},
    };
    for (const Cas &c : cas) {
        RecordingCanvas canvas(0, 0);
        Page page(canvas, ppc600, c.ppcY);
        imprimecadre(page);
        EXPECT_EQ(canvas.lignes(), c.attendu);
    }
}

// The figures fit the fixture: face height 10 - 4 = 6 m, subdrilling 7 - 6 = 1 m, volume 4 x 3 x 6
// = 72 m3, and a Recul of 3.26 rounded to 3,3. The point list is expected before the heading
// although it sits lower on the sheet, because the comparison follows drawing order.
TEST(ImprimeInfosVuedeProfil, BlocDeTexteEtListeDesPoints)
{
    const auto releve = ReleveUnFront(1);
    RecordingCanvas canvas(0, 0);
    Page page(canvas, ppc600, ppc600);
    ImprimeInfosVuedeProfil(page, *releve, CalculMesuresAffichees(releve->ProfilTrous[1]), 3.5, fr);
    const std::vector<Texte> attendu{
        {354, 1299, "Mes   Bq   Pf"},
        // One row per hole point at 5.5 + 0.8 x i cm, numbered from 0.
        {354, 1488, "0    4,0   0,0"},
        {354, 1677, "1    4,0   2,0"},
        {354, 1866, "2    4,0   4,0"},
        {354, 2055, "3    4,0   6,0"},
        {354, 283, "ReleveNord"},
        {354, 449, "Date : 15/03/2023   Chantier : Carrière   Palier : P2"},
        {354, 614, "Front : 1    Profil : 1"},
        {354, 780,
         "Recul : 3,3 m    Incl. : 0 °    Hauteur Front : 6,0 m    Long Forée : 7,0 m    "
         "Surforation : 1,0 m"},
        {354, 945,
         "Esp : 3,0 m    Sect : 28,0 m2    Volume : 72,0 m3    Banq.moy : 4,0 m  -  "
         "Banq. Prévue : 3,5 m"},
        {354, 6260, "Releve Dravik"},
    };
    EXPECT_EQ(Textes(canvas.lignes()), attendu);
    // Font and pen are set before anything is drawn, so the page does not depend on what the
    // canvas held earlier.
    EXPECT_EQ(canvas.lignes().mid(0, 4), QStringList({"FontName \"Arial\"", "FontSize 10",
                                                      "FontColor 000000", "PenColor 000000"}));
}

// Colours are recorded with blue first and red last: 0000FF is the red of the hole and FF0000 is
// blue.
TEST(ImprimeTrouVuedeProfil, TrouRougeTraceEnDernierDansLaBoite)
{
    auto releve = ReleveUnFront(1);
    TProfil &p = releve->ProfilTrous[1];
    // On the X axis: distances 14 (head, hole) and 10 (face), heights 10 down to 3 (bottom).
    p.TeteTrou.Y = 0;
    // The fixture fills face points 1 to 4, counted from 1. They move to Y = 0 together with the
    // head; otherwise their distances from the origin would no longer be a plain 10 m.
    for (int k = 1; k <= 4; ++k)
        p.PointsFront[k].Y = 0;
    // The fixture computed the hole points from the head at Y = 3, so they must be computed again
    // once the head has moved.
    CalculPointTrou(0, p);
    RecordingCanvas canvas(0, 0);
    Page page(canvas, ppc600, ppc600);
    ImprimeTrouVuedeProfil(page, p, 3.5, fr);
    const QStringList lignes = canvas.lignes();
    // Scale 20/7 cm per metre (the height fills the 20 cm box); head at (18.43, 6) cm,
    // bottom at (18.43, 26) cm, the face 4 m nearer at 7 cm.
    EXPECT_EQ(lignes.mid(lignes.size() - 6),
              QStringList({"PenColor 0000FF", "PenWidth 9", "MoveTo 4353 1417", "LineTo 4353 6142",
                           "FontColor 0000FF", "TextOut 4424 6142 \"7,0\""}));
    // The first stroke goes from the head to the crest, 4 m x 20/7 = 11.43 cm to the left (18.43 -
    // 11.43 = 7 cm, pixel 1654), then 2 m down the face to 6 + 5.71 = 11.71 cm, pixel 2767.
    EXPECT_EQ(lignes.mid(0, 5), QStringList({"PenColor FF0000", "PenWidth 6", "MoveTo 4353 1417",
                                             "LineTo 1654 1417", "LineTo 1654 2767"}));
    // The reference mark at 5.5 to 6 cm, at elevation 0, below the box (34.57 cm).
    EXPECT_TRUE(lignes.contains("MoveTo 1299 8166"));
    EXPECT_TRUE(lignes.contains("LineTo 1417 8166"));
}

TEST(ImprimeTrouVuedeProfil, InclinaisonDroiteRetombeSurLaBanquette)
{
    auto releve = ReleveUnFront(1);
    TProfil &p = releve->ProfilTrous[1];
    // Only the angle changes: CalculPointTrou is not called again, so the hole points stay those
    // of the vertical hole.
    p.Inclinaison = 90;
    RecordingCanvas canvas(0, 0);
    Page page(canvas, ppc600, ppc600);
    ImprimeTrouVuedeProfil(page, p, 3.5, fr);
    const QStringList lignes = canvas.lignes();
    const int orange = static_cast<int>(lignes.indexOf("PenColor 008CFF"));
    // indexOf gives -1 when the orange pen is missing; stopping here keeps the loop below from
    // reading unrelated lines.
    ASSERT_GE(orange, 0);
    // Both ends drawn at a finite position, 3.5 m short of the hole.
    for (const QString &ligne : lignes.mid(orange + 2, 2))
        EXPECT_LT(std::abs(ligne.section(' ', 1, 1).toInt()), 20 * 600);
}

// A row's place comes from the profile's index counted from the first profile of the front, and
// the total takes the place after the survey's last profile. With nine profiles, front 1 has its
// total on row 10 (5.5 + 0.8 x 10 = 13.5 cm, pixel 3189), well below hole 5, while front 2,
// starting at profile 6, has it on row 5 (9.5 cm, pixel 2244). The lengths add the gaps between
// holes: 4 x 3 m and 3 x 3 m.
TEST(ImprimeInfosVuedeDessus, LignesPlaceesParIndexDansLeReleve)
{
    const auto releve = ReleveFronts({1, 1, 1, 1, 1, 2, 2, 2, 2});
    struct Cas {
        int front;
        std::vector<Texte> liste;
    } cas[] = {
        {1,
         {{307, 1299, "Prof   Sect   Dist"},
          {307, 1488, "1    28,0   3,0"},
          {307, 1677, "2    28,0   3,0"},
          {307, 1866, "3    28,0   3,0"},
          {307, 2055, "4    28,0   3,0"},
          // Hole 5 ends the front: profile 6, of the other front, is not measured to.
          {307, 2244, "5    28,0"},
          {307, 3189, "Longueur totale : 12,0"}}},
        {2,
         {{307, 1299, "Prof   Sect   Dist"},
          {307, 1488, "6    28,0   3,0"},
          {307, 1677, "7    28,0   3,0"},
          {307, 1866, "8    28,0   3,0"},
          {307, 2055, "9    28,0"},
          {307, 2244, "Longueur totale : 9,0"}}},
    };
    for (const Cas &c : cas) {
        RecordingCanvas canvas(0, 0);
        Page page(canvas, ppc600, ppc600);
        ImprimeInfosVuedeDessus(page, *releve, c.front, fr);
        const auto textes = Textes(canvas.lignes());
        // Four heading texts come before the list. The size is asserted first because the
        // comparison below skips four elements and would run past the end of a shorter vector.
        ASSERT_EQ(textes.size(), 4 + c.liste.size());
        EXPECT_EQ(std::vector<Texte>(textes.begin() + 4, textes.end()), c.liste);
        EXPECT_EQ(textes[1].texte, "Date : 15/03/2023    Chantier : Carrière");
        EXPECT_EQ(textes[2].texte, "Emplacement : Est     Orientation : N     Palier : P2");
    }
}

// With no following hole there is no distance to write, so the row stops after the section and the
// total is zero, one row lower.
TEST(ImprimeInfosVuedeDessus, ReleveDUnSeulProfilSansDistance)
{
    const auto releve = ReleveUnFront(1);
    RecordingCanvas canvas(0, 0);
    Page page(canvas, ppc600, ppc600);
    ImprimeInfosVuedeDessus(page, *releve, 1, fr);
    const auto textes = Textes(canvas.lignes());
    EXPECT_EQ(textes.back(), (Texte{307, 1677, "Longueur totale : 0,0"}));
    EXPECT_EQ(textes[textes.size() - 2], (Texte{307, 1488, "1    28,0"}));
}

// Profile 3 belongs to the other front and must not count: its head at Y = 9 would double the Y
// span and change the scale. The smaller of 13/3 and 20/4 cm per metre is kept so that both spans
// fit. The circle is 48 pixels wide, about 2 mm, centred on (4488, 1417).
TEST(imprimeVuedeDessus, TetesReliesEtCerclesDeDeuxMillimetres)
{
    const auto releve = ReleveFronts({1, 1, 2});
    RecordingCanvas canvas(0, 0);
    Page page(canvas, ppc600, ppc600);
    imprimeVuedeDessus(page, *releve, 1);
    const QStringList lignes = canvas.lignes();
    // Y spans 3 m (13 cm box) and X 4 m (20 cm box): 13/3 cm per metre. Head 1 at Y = 3, the
    // lowest Y of the front: x = 19 cm; X = 14, the highest X: y = 6 cm.
    EXPECT_EQ(lignes.mid(0, 4),
              QStringList({"PenColor 0000FF", "PenWidth 6", "Ellipse 4464 1393 4512 1441",
                           "TextOut 4464 1299 \"1\""}));
    // The closing line joins the two heads: 3 m apart at 13/3 cm per metre is 13 cm, from x = 19
    // cm to x = 6 cm, pixel 1417.
    EXPECT_EQ(lignes.mid(lignes.size() - 4), QStringList({"PenColor 008000", "PenWidth 1",
                                                          "MoveTo 4488 1417", "LineTo 1417 1417"}));
}

// Rows are 1 cm high, with the first text at 4.7 cm, so row 23 is written at 4.7 + 22 = 26.7 cm.
// Testing 23 and 24 profiles covers both sides of the page break and shows that a table exactly
// full does not open an empty second page.
TEST(ImprimeTableau, VingtQuatreProfilsDonnentUneSecondePageDUneLigne)
{
    for (const int profils : {23, 24}) {
        const auto releve = ReleveUnFront(profils);
        RecordingCanvas canvas(0, 0);
        Page page(canvas, ppc600, ppc600);
        ImprimeTableau(page, *releve, 1, fr);
        const auto pages = Pages(canvas);
        ASSERT_EQ(pages.size(), profils == 23 ? 1u : 2u);
        const auto premiere = Textes(pages.front());
        EXPECT_EQ(premiere.back(), (Texte{2740, 6307, "7,0"})); // row 23 at 26.7 cm
        if (profils == 23)
            continue;
        // Row 24 alone at 4.5 to 5.5 cm: texts at 4.7 cm, borders, bottom line, nothing above.
        EXPECT_EQ(pages[1], QStringList({"TextOut 378 1110 \"24\"",   "TextOut 969 1110 \"6,0\"",
                                         "TextOut 1559 1110 \"3,3\"", "TextOut 2150 1110 \"0\"",
                                         "TextOut 2740 1110 \"7,0\"", "MoveTo 354 1063",
                                         "LineTo 354 1299",           "MoveTo 945 1063",
                                         "LineTo 945 1299",           "MoveTo 1535 1063",
                                         "LineTo 1535 1299",          "MoveTo 2126 1063",
                                         "LineTo 2126 1299",          "MoveTo 2717 1063",
                                         "LineTo 2717 1299",          "MoveTo 3307 1063",
                                         "LineTo 3307 1299",          "MoveTo 4606 1063",
                                         "LineTo 4606 1299",          "MoveTo 354 1299",
                                         "LineTo 4606 1299"}));
    }
}

TEST(ImprimeTableau, ProfilsDAutresFrontsSautesJusquAuPremierEmplacementLibre)
{
    // Entry i of fronts, counted from 0, is profile i + 1 of the survey, and 0 stands for a free
    // slot. In the last case slots 2 and 4 each follow a printed profile and are passed over; slot
    // 5 is the second free one in a row, so profile 6 is not reached.
    struct Cas {
        std::vector<int> fronts;
        QStringList numeros;
    } cas[] = {
        {{1, 1, 2, 1, 2}, {"1", "2", "4"}},
        {{2, 1, 1, 2, 2, 1}, {"2", "3", "6"}},
        // A free slot right after a printed profile is passed over; a second one ends the table.
        {{1, 0, 1, 0, 0, 1}, {"1", "3"}},
    };
    for (const Cas &c : cas) {
        const auto releve = ReleveFronts(c.fronts);
        RecordingCanvas canvas(0, 0);
        Page page(canvas, ppc600, ppc600);
        ImprimeTableau(page, *releve, 1, fr);
        // The profile numbers are picked out by place: x = 378 (1.6 cm) is the first column, and y
        // above 1063 (4.5 cm) leaves out the headings.
        QStringList numeros;
        for (const Texte &t : Textes(canvas.lignes()))
            if (t.x == 378 && t.y > 1063)
                numeros << t.texte;
        EXPECT_EQ(numeros, c.numeros);
    }
}

TEST(ImprimeTableau, EnTeteDeLaPremierePage)
{
    auto releve = ReleveUnFront(1);
    // A value with more digits than the column shows: 123.46 is rounded to one decimal, 123,5.
    releve->ProfilTrous[1].Recul = 123.46;
    RecordingCanvas canvas(0, 0);
    Page page(canvas, ppc600, ppc600);
    ImprimeTableau(page, *releve, 1, fr);
    EXPECT_EQ(TextesSeuls(canvas.lignes()),
              QStringList({"Front : 1", "Date : 15/03/2023   Chantier : Carrière   Palier : P2",
                           "Num Profil", "Hauteur Front", "Recul", "Inclinaison", "Longueur Forée",
                           "Commentaires", "1", "6,0", "123,5", "0", "7,0"}));
    EXPECT_TRUE(canvas.lignes().contains("LineTo 236 6614")); // the frame down to 28 cm
}

// The result is an index counted from 1, which leaves 0 free to mean that no profile was found.
// Front 0 is what marks a free slot, so asking for it must not return one.
TEST(PremierProfilDuFront, FrontAbsentOuZero)
{
    const auto releve = ReleveFronts({2, 3});
    EXPECT_EQ(PremierProfilDuFront(*releve, 3), 2);
    EXPECT_EQ(PremierProfilDuFront(*releve, 1), 0);
    EXPECT_EQ(PremierProfilDuFront(*releve, 0), 0);
}

// Only the unbroken run of profiles starting at the front's first one is printed, unlike the
// table, which skips other fronts and goes on. Five profiles give a full sheet and a second sheet
// with one.
TEST(ImprimeProfilsFront, QuatreProfilsParPageSurLaSuiteDuFront)
{
    struct Cas {
        std::vector<int> fronts;
        std::vector<QStringList> trous; // per page
    } cas[] = {
        {{1, 1, 1, 1, 1}, {{"Trou : 1", "Trou : 2", "Trou : 3", "Trou : 4"}, {"Trou : 5"}}},
        // Profiles of the front after one of another front are left out.
        {{2, 1, 1, 2, 1}, {{"Trou : 2", "Trou : 3"}}},
    };
    for (const Cas &c : cas) {
        const auto releve = ReleveFronts(c.fronts);
        RecordingCanvas canvas(0, 0);
        Page page(canvas, ppc600, ppc600);
        ImprimeProfilsFront(page, *releve, 1, 3.5, fr);
        const auto pages = Pages(canvas);
        // Stops on a wrong page count, since the loop indexes the expected lists by page.
        ASSERT_EQ(pages.size(), c.trous.size());
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_EQ(TextesSeuls(pages[i]).filter(QStringLiteral("Trou : ")), c.trous[i]);
    }
}

// Profiles 2 to 5 fill the sheet left to right, then down: the quarters start at x = 1.5 or 11 cm
// and y = 1.5 or 15.5 cm. In the label of the hole's bottom, 7,0 is the drilled length and 3,0 its
// elevation, 10 - 7.
TEST(ImprimeVuedeProfil_4trous, QuartsAuxQuatreCoins)
{
    const auto releve = ReleveUnFront(5);
    RecordingCanvas canvas(0, 0);
    Page page(canvas, ppc600, ppc600);
    ImprimeVuedeProfil_4trous(page, *releve, 2, 5, 3.5, fr);
    std::vector<Texte> trous;
    for (const Texte &t : Textes(canvas.lignes()))
        if (t.texte.startsWith(QStringLiteral("Trou : ")))
            trous.push_back(t);
    const std::vector<Texte> attendu{{354, 354, "Trou : 2"},
                                     {2598, 354, "Trou : 3"},
                                     {354, 3661, "Trou : 4"},
                                     {2598, 3661, "Trou : 5"}};
    EXPECT_EQ(trous, attendu);
    const QStringList textes = TextesSeuls(canvas.lignes());
    EXPECT_EQ(textes.front(), "Date : 15/03/2023 - Relevé : Carrière");
    EXPECT_TRUE(textes.contains("7,0 / 3,0 REF"));
    EXPECT_EQ(textes.mid(textes.indexOf("Trou : 2"), 5),
              QStringList({"Trou : 2", "Inclinaison : 0 °", "Hauteur Front : 6,0 m",
                           "Banq Moy : 4,0 m", "Banq Prevue : 3,5 m"}));
}

// Pages of a survey without drilled lengths are those of the same survey with its default
// lengths typed in (the depth of the last hole point, 6 m), but for the marks of the default:
// what is printed never depends on which profiles were shown.
TEST(PagesImprimees, LongueurParDefautCommeSaisieEtMarquee)
{
    const auto sans = ReleveUnFront(3);
    const auto avec = ReleveUnFront(3);
    // The lengths are changed after the fixture has computed the hole points, so both surveys keep
    // the same points and differ in this one field.
    for (int j = 1; j <= 3; ++j) {
        sans->ProfilTrous[j].LongueurForee = 0;
        avec->ProfilTrous[j].LongueurForee = 6;
    }
    using Imprime = std::function<void(Page &, const TReleve &)>;
    const struct {
        const char *nom;
        Imprime imprime;
        int marques; // lines that mark a default length
    } cas[] = {
        {"tableau", [](Page &page, const TReleve &r) { ImprimeTableau(page, r, 1, fr); }, 3},
        {"quatre profils",
         [](Page &page, const TReleve &r) { ImprimeProfilsFront(page, r, 1, 3.5, fr); }, 3},
        {"vue de dessus", [](Page &page, const TReleve &r) { ImprimePageDessus(page, r, 1, fr); },
         5},
        {"profil",
         [](Page &page, const TReleve &r) {
             ImprimePageProfil(page, r, CalculMesuresAffichees(r.ProfilTrous[2]), 3.5, fr);
         },
         2},
    };
    // Each call draws on a new canvas, so the two surveys' records cannot mix.
    const auto lignes = [](const Imprime &imprime, const TReleve &r) {
        RecordingCanvas canvas(0, 0);
        Page page(canvas, ppc600, ppc600);
        imprime(page, r);
        return canvas.lignes();
    };
    static const QRegularExpression note(QStringLiteral("\"(\\* longueur forée|  par défaut)\"$"));
    // Removes either the word in brackets or a star placed right after a digit. The lookbehind
    // leaves the digit in place, so "6,0*" becomes "6,0" and can be compared with the typed
    // length.
    static const QRegularExpression marque(QStringLiteral(" \\(défaut\\)|(?<=\\d)\\*"));
    for (const auto &c : cas) {
        QStringList vues;
        int marques = 0;
        for (const QString &ligne : lignes(c.imprime, *sans)) {
            if (ligne.contains(note)) {
                // The note has no counterpart on the pages with typed lengths, so its rows are
                // counted but kept out of the comparison. That is why the view from above expects
                // 5: three marked sections and two rows of note.
                ++marques; // the note under the list of sections, on two rows
                continue;
            }
            QString sansMarque = ligne;
            sansMarque.remove(marque);
            // Adds one for each line changed, however many marks were removed from it.
            marques += sansMarque != ligne;
            vues << sansMarque;
        }
        EXPECT_EQ(vues, lignes(c.imprime, *avec)) << c.nom;
        EXPECT_EQ(marques, c.marques) << c.nom;
    }
}

// 45 holes: 40 on the first page, 5 on the second, which alone carries the totals.
TEST(ImprimePlanTir, LignesSurDeuxPagesEtTotauxALaFin)
{
    auto releve = ReleveUnFront(45);
    // Has to be set before the plan is computed below, since the plan is built from the survey. 2
    // m is less than the 2.875 m of stemming in the heading, which leaves no room for a charge.
    releve->ProfilTrous[3].LongueurForee = 2; // shorter than the stemming: "Charge nulle"
    const ParametresCharge p = ParametresParDefaut(115, 1.2);
    RecordingCanvas canvas(0, 0);
    Page page(canvas, ppc600, ppc600);
    ImprimePlanTir(page, *releve, CalculPlanChargement(ContexteTir(*releve), p, 1), p, fr);
    const auto pages = Pages(canvas);
    ASSERT_EQ(pages.size(), 2u);
    for (int n = 0; n < 2; ++n) {
        const auto textes = Textes(pages[static_cast<size_t>(n)]);
        EXPECT_EQ(textes[0], (Texte{354, 283, "Plan de tir"}));
        EXPECT_EQ(textes[1], (Texte{4016, 331, QStringLiteral("Page %1 / 2").arg(n + 1)}));
        // The hole column, below the head: rows every 0.45 cm from 5.48 cm.
        QStringList trous;
        // x = 307 is the hole column, and the limit on y drops its heading: the first row is at
        // 5.48 x 236.22 = 1294.5 pixels.
        for (const Texte &t : textes)
            if (t.x == 307 && t.y >= 1294) {
                // The list still lacks the current hole, so its size is the row's index from 0;
                // the half pixel allows for rounding. Row 10 of a sheet, for instance, is at 5.48
                // + 0.45 x 9 = 9.53 cm.
                EXPECT_NEAR(t.y, (5.48 + 0.45 * trous.size()) * ppc600, 0.5)
                    << t.texte.toStdString();
                trous << t.texte;
            }
        EXPECT_EQ(trous.size(), n == 0 ? 40 : 5);
        EXPECT_EQ(trous.first(), n == 0 ? "1" : "41");
    }
    const QStringList un = pages[0];
    EXPECT_TRUE(un.contains("TextOut 354 756 \"Diamètre : 115 mm    Densité de l'explosif : 1,2 "
                            "g/cm³    Bourrage : 2,875 m    Densité de la roche : 2,6 t/m³\""));
    // The row of hole 3 is red, and the next one black again.
    const auto rang3 = un.indexOf(QRegularExpression(QStringLiteral("TextOut 307 \\d+ \"3\"")));
    // Besides a missing row, this rules out index 0, which has no line before it for the colour
    // check.
    ASSERT_GT(rang3, 0);
    EXPECT_EQ(un[rang3 - 1], "FontColor 0000FF");
    // Blank figures are not written: the alerts follow the last figure the hole has.
    const auto alerte = un.indexOf(QRegularExpression(QStringLiteral(".*\"Charge nulle\"")), rang3);
    // A regular expression given to QStringList::indexOf must match the whole line, hence the
    // leading .* in the pattern. The search starts at row 3, and the colour must return to black
    // right after the alert or the following rows would be red too.
    ASSERT_GT(alerte, rang3);
    EXPECT_EQ(un[alerte + 1], "FontColor 000000");

    // The totals are expected once, on the last sheet; the first must not carry them even though
    // it is full.
    const QStringList totaux = TextesSeuls(pages[1]).filter(QStringLiteral("Distance de sécurité"));
    ASSERT_EQ(totaux.size(), 1);
    EXPECT_FALSE(TextesSeuls(un).join(' ').contains(QStringLiteral("Charge totale")));
    EXPECT_TRUE(pages[1].contains("FontSize 20"));
}
