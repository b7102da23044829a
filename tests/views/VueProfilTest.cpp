#include "../commun/CanvasMesure.h"
#include "Fixtures.h"

#include "canvas/RecordingCanvas.h"
#include "format/FormatSettings.h"
#include "views/RepereProfil.h"
#include "views/VueProfil.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace talvex;
using essai::Lignes;
using essai::Profil;

namespace
{

const FormatSettings fr = FormatSettings::francais();

QStringList Dessin(const TProfil &profil, double banquettePrevue)
{
    RecordingCanvas canvas(772, 718);
    afficheprofil(canvas, profil, banquettePrevue, fr);
    return canvas.lignes();
}

TProfil AvecCoteReference(TProfil p, double cote)
{
    p.CoteReference = cote;
    return p;
}

struct CasDessin {
    const char *nom;
    TProfil profil;
    double banquettePrevue;
    const char *attendu;
};

} // namespace

// Whole drawings, one operation per line.
TEST(VueProfil, Dessins)
{
    const CasDessin cas[] = {
        // Vertical hole, face 4 to 6 m in front; the 10 m of height sets the scale (50 px/m).
        {"échelle fixée par la hauteur",
         AvecCoteReference(
             Profil(0, 10, {20, 0, 10}, {{16, 0, 10}, {14, 0, 0}}, {{20, 0, 10}, {20, 0, 0}}), 2),
         3, R"(
            PenColor 808080
            FillRect 0 0 772 718
            PenColor FF0000
            PenWidth 1
            MoveTo 400 100
            LineTo 200 100
            LineTo 200 100
            LineTo 100 600
            PenColor 000000
            PenWidth 2
            MoveTo 10 500
            LineTo 40 500
            PenColor 008CFF
            PenWidth 2
            MoveTo 250 100
            LineTo 250 600
            PenColor 0000FF
            PenWidth 2
            MoveTo 400 100
            LineTo 400 600
            FontColor 0000FF
            TextOut 405 600 "10,0"
            PenColor 008000
            PenWidth 1
            FontColor 000000
            TextOut 410 100 "0,0"
            MoveTo 400 100
            LineTo 200 100
            FontColor 008000
            FontColor FF0000
            TextOut 180 90 "4,0"
            FontColor 000000
            TextOut 410 600 "10,0"
            MoveTo 400 600
            LineTo 100 600
            FontColor 008000
            FontColor FF0000
            TextOut 80 590 "6,0"
    )"},
        // A 20 m wide, 2 m high profile: the width sets the scale (25 px/m).
        {"échelle fixée par la largeur",
         Profil(0, 2, {30, 0, 2}, {{10, 0, 2}, {12, 0, 0}}, {{30, 0, 2}, {30, 0, 0}}), 3, R"(
            PenColor 808080
            FillRect 0 0 772 718
            PenColor FF0000
            PenWidth 1
            MoveTo 600 550
            LineTo 100 550
            LineTo 100 550
            LineTo 150 600
            PenColor 000000
            PenWidth 2
            MoveTo 10 600
            LineTo 40 600
            PenColor 008CFF
            PenWidth 2
            MoveTo 525 550
            LineTo 525 600
            PenColor 0000FF
            PenWidth 2
            MoveTo 600 550
            LineTo 600 600
            FontColor 0000FF
            TextOut 605 600 "2,0"
            PenColor 008000
            PenWidth 1
            FontColor 000000
            TextOut 610 550 "0,0"
            MoveTo 600 550
            LineTo 100 550
            FontColor 008000
            FontColor FF0000
            TextOut 80 540 "20,0"
            FontColor 000000
            TextOut 610 600 "2,0"
            MoveTo 600 600
            LineTo 150 600
            FontColor 008000
            FontColor FF0000
            TextOut 130 590 "18,0"
    )"},
        // Everything at 10 m from the station: Ex = 500 and, the height being 0.5 m, Ez = 1000,
        // so 500 px/m. Face and hole coincide: the burden is a red negative zero, drawn "0,0".
        {"une seule distance commune",
         Profil(0, 0.5, {10, 0, 0.5}, {{10, 0, 0.5}, {10, 0, 0}}, {{10, 0, 0.5}, {10, 0, 0}}), 3,
         R"(
            PenColor 808080
            FillRect 0 0 772 718
            PenColor FF0000
            PenWidth 1
            MoveTo 100 350
            LineTo 100 350
            LineTo 100 350
            LineTo 100 600
            PenColor 000000
            PenWidth 2
            MoveTo 10 600
            LineTo 40 600
            PenColor 008CFF
            PenWidth 2
            MoveTo -1400 350
            LineTo -1400 600
            PenColor 0000FF
            PenWidth 2
            MoveTo 100 350
            LineTo 100 600
            FontColor 0000FF
            TextOut 105 600 "0,5"
            PenColor 008000
            PenWidth 1
            FontColor 000000
            TextOut 110 350 "0,0"
            MoveTo 100 350
            LineTo 100 350
            FontColor 008000
            FontColor 0000FF
            TextOut 80 340 "0,0"
            FontColor 000000
            TextOut 110 600 "0,5"
            MoveTo 100 600
            LineTo 100 600
            FontColor 008000
            FontColor 0000FF
            TextOut 80 590 "0,0"
    )"},
        // The face walk stops at index 1 while the hole walk runs to index 3: the extents and
        // the face line follow the face, the burden lines the hole, up to the empty face slots
        // at the origin. Hole point 3 lies above the head, so its depth is negative.
        {"second point de front vide",
         Profil(0, 4, {20, 0, 8}, {{16, 0, 8}}, {{20, 0, 8}, {20, 0, 6}, {20, 0, 9}}), 4,
         R"(
            PenColor 808080
            FillRect 0 0 772 718
            PenColor FF0000
            PenWidth 1
            MoveTo 600 100
            LineTo 100 100
            LineTo 100 100
            PenColor 000000
            PenWidth 2
            MoveTo 10 1100
            LineTo 40 1100
            PenColor 008CFF
            PenWidth 2
            MoveTo 100 100
            LineTo 100 600
            PenColor 0000FF
            PenWidth 2
            MoveTo 600 100
            LineTo 600 600
            FontColor 0000FF
            TextOut 605 600 "4,0"
            PenColor 008000
            PenWidth 1
            FontColor 000000
            TextOut 610 100 "0,0"
            MoveTo 600 100
            LineTo 100 100
            FontColor 008000
            TextOut 80 90 "4,0"
            FontColor 000000
            TextOut 610 350 "2,0"
            MoveTo 600 350
            LineTo -1900 1100
            FontColor 008000
            FontColor FF0000
            TextOut -1920 1090 "20,9"
            FontColor 000000
            TextOut 610 -25 "-1,0"
            MoveTo 600 -25
            LineTo -1900 1100
            FontColor 008000
            FontColor FF0000
            TextOut -1920 1090 "21,9"
    )"},
    };
    for (const CasDessin &c : cas)
        EXPECT_EQ(Dessin(c.profil, c.banquettePrevue), Lignes(c.attendu)) << c.nom;
}

struct CasEchelle {
    const char *nom;
    TProfil profil;
    double echelle;
};

TEST(VueProfil, Echelles)
{
    const CasEchelle cas[] = {
        // One common distance and a 4 m height: Ez = 125 is the smaller.
        {"distance commune",
         Profil(0, 4, {10, 0, 4}, {{10, 0, 4}, {10, 0, 0}}, {{10, 0, 4}, {10, 0, 0}}), 125},
        // One common elevation (horizontal hole of length 0): Ez = 500, Ex = 500 / 4.
        {"cote commune",
         Profil(0, 0, {14, 0, 3}, {{10, 0, 3}, {11, 0, 3}}, {{14, 0, 3}, {14, 0, 3}}), 125},
        // A station 2 km away leaves Dmin at 1000: the width is 2000 - 1000 m.
        {"station lointaine",
         Profil(0, 10, {2000, 0, 10}, {{1996, 0, 10}, {1995, 0, 0}}, {{2000, 0, 10}, {2000, 0, 0}}),
         0.5},
        // A bench above 1000 m leaves Zmin at 1000 (Z extent 1200 - 1000).
        {"palier haut",
         Profil(0, 10, {20, 0, 1200}, {{16, 0, 1200}, {15, 0, 1190}},
                {{20, 0, 1200}, {20, 0, 1190}}),
         2.5},
    };
    for (const auto &c : cas)
        EXPECT_DOUBLE_EQ(RepereProfil(c.profil).echelle(), c.echelle) << c.nom;
}

struct CasCouleur {
    double banquettePrevue;
    double banquette;
    const char *couleur;
};

// The band B +/- 0.5 m, bounds included, is green; below it red, above it blue.
TEST(VueProfil, CouleurDesBanquettes)
{
    const CasCouleur cas[] = {
        {3, 2.5, "008000"},  {3, 3.5, "008000"}, {3, 2.49, "0000FF"},
        {3, 3.51, "FF0000"}, {0, 0.5, "008000"}, {0, 0.6, "FF0000"},
    };
    for (const auto &c : cas) {
        const TProfil p = Profil(0, 10, {20, 0, 10}, {{19, 0, 10}, {20 - c.banquette, 0, 0}},
                                 {{20, 0, 10}, {20, 0, 0}});
        const QStringList lignes = Dessin(p, c.banquettePrevue);
        // The last label is the burden of level 2, written just after its colour.
        ASSERT_TRUE(lignes.last().startsWith(QStringLiteral("TextOut")));
        EXPECT_EQ(lignes[lignes.size() - 2],
                  QStringLiteral("FontColor ") + QString::fromUtf8(c.couleur))
            << "B = " << c.banquettePrevue << ", b = " << c.banquette;
    }
}

TEST(VueProfil, LigneDeBanquettePrevueSelonInclinaison)
{
    struct Cas {
        int inclinaison;
        const char *ligne;
    };
    // At 60 degrees the horizontal offset is B / cos I = 6 m; at 90 degrees that offset
    // cannot be drawn and B is used at both ends.
    const Cas cas[] = {
        {60, "MoveTo 254 311|LineTo -246 600"},
        {90, "MoveTo 450 500|LineTo -50 500"},
    };
    for (const auto &c : cas) {
        const TProfil p = Profil(c.inclinaison, 10, {20, 0, 10}, {{16, 0, 10}, {14, 0, 8}},
                                 {{20, 0, 10}, {18, 0, 8}});
        const QStringList lignes = Dessin(p, 3);
        const auto orange = lignes.indexOf(QStringLiteral("PenColor 008CFF"));
        ASSERT_GE(orange, 0);
        EXPECT_EQ(lignes.mid(orange + 2, 2).join(QLatin1Char('|')), QString::fromUtf8(c.ligne))
            << c.inclinaison;
    }
}

TEST(VueProfil, DessinetrouNeTraceQueLeTrou)
{
    const TProfil p =
        Profil(0, 10, {20, 0, 10}, {{16, 0, 10}, {14, 0, 0}}, {{20, 0, 10}, {20, 0, 0}});
    RecordingCanvas canvas(772, 718);
    dessinetrou(canvas, p, clSilver, fr);
    EXPECT_EQ(canvas.lignes(), Lignes(R"(
        PenColor C0C0C0
        PenWidth 2
        MoveTo 400 100
        LineTo 400 600
        FontColor 0000FF
        TextOut 405 600 "10,0"
    )"));
}

TEST(VueProfil, InitialiseCanvasEffaceToutLaSurface)
{
    RecordingCanvas canvas(300, 200);
    InitialiseCanvas(canvas);
    EXPECT_EQ(canvas.lignes(), Lignes("PenColor 808080\nFillRect 0 0 300 200"));
}

// Wild numbers from a damaged survey must still give a drawing of sane pixel coordinates,
// with no integer overflow on the way.
TEST(VueProfil, ValeursAberrantes)
{
    TProfil enormes =
        Profil(90, 1e12, {1e9, 0, 5}, {{-1e9, 0, 1e9}, {3, 0, -1e9}}, {{1e9, 0, 5}, {2, 0, 1}});
    enormes.CoteReference = -1e300;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const TProfil nonNombres =
        Profil(0, nan, {nan, 0, nan}, {{nan, 1, 1}, {1, nan, 0}}, {{1, 1, nan}});
    for (const TProfil &p : {enormes, nonNombres}) {
        for (const QString &ligne : Dessin(p, 1e300)) {
            const QStringList mots = ligne.split(QLatin1Char(' '));
            if (!ligne.startsWith(QStringLiteral("MoveTo")) &&
                !ligne.startsWith(QStringLiteral("LineTo")))
                continue;
            for (const QString &mot : mots.mid(1))
                EXPECT_LE(std::abs(mot.toLongLong()), (1LL << 30) + 1000) << ligne.toStdString();
        }
    }
}

namespace
{

// A vertical hole and its face with `n` levels over 10 m.
TProfil ProfilDense(int n)
{
    TProfil p;
    p.NumeroFront = 1;
    p.NumeroTrou = 1;
    p.LongueurForee = 10;
    p.TeteTrou = {25, 0, 10};
    for (int k = 1; k <= n; ++k) {
        const double z = 10 - 10.0 * (k - 1) / (n - 1);
        p.PointsFront[k] = {20 - 0.05 * k, 0, z};
        p.PointsTrou[k] = {25, 0, z};
    }
    return p;
}

// The depth labels (written in black), y and text, in drawing order.
std::vector<std::pair<int, QString>> Profondeurs(const RecordingCanvas &canvas)
{
    std::vector<std::pair<int, QString>> y;
    Couleur couleur = clBlack;
    for (const OperationCanvas &op : canvas.operations()) {
        if (op.type == OperationCanvas::Type::FontColor)
            couleur = static_cast<Couleur>(op.valeurs[0]);
        if (op.type == OperationCanvas::Type::TextOut && couleur == clBlack &&
            op.texte.contains(QLatin1Char(',')))
            y.emplace_back(op.valeurs[1], op.texte);
    }
    return y;
}

} // namespace

// A hundred levels: each keeps its line, every n-th its labels (the last always), so that no
// two labels overlap; a few levels keep all their labels, as the recorded drawings have them.
TEST(VueProfil, EtiquettesDesNiveauxSerresEclaircies)
{
    for (const int n : {5, 100}) {
        SCOPED_TRACE(n);
        CanvasMesure mesure(772, 718, 6, 12); // a screen's measures
        afficheprofil(mesure, ProfilDense(n), 3, fr);
        RecordingCanvas brut(772, 718);
        afficheprofil(brut, ProfilDense(n), 3, fr);
        const auto y = Profondeurs(mesure);
        EXPECT_EQ(Profondeurs(brut).size(), static_cast<size_t>(n));
        ASSERT_FALSE(y.empty());
        EXPECT_EQ(y.back().second, QStringLiteral("10,0"));
        if (n == 5) {
            EXPECT_EQ(y.size(), 5u);
            continue;
        }
        ASSERT_GT(y.size(), 5u);
        EXPECT_LT(y.size(), 60u);
        for (size_t i = 1; i < y.size(); ++i)
            EXPECT_GE(std::abs(y[i].first - y[i - 1].first), 12) << i;
        EXPECT_EQ(mesure.lignes().filter(QStringLiteral("LineTo")).size(),
                  brut.lignes().filter(QStringLiteral("LineTo")).size());
    }
}
