#include "Fixtures.h"

#include "canvas/RecordingCanvas.h"
#include "format/FormatSettings.h"
#include "views/RepereDessus.h"
#include "views/VueDessus.h"

#include <gtest/gtest.h>
#include <memory>

using namespace talvex;
using essai::Lignes;
using essai::Profil;

namespace
{

const FormatSettings fr = FormatSettings::francais();

// A vertical hole 2 to 3 m behind its face, `y` metres along the bench, head at `z`.
TProfil Trou(int numero, int front, double y, double z)
{
    TProfil p = Profil(0, 10, {10, y, z}, {{8, y, 10}, {7, y, 0}}, {{10, y, 10}, {10, y, 0}});
    p.NumeroTrou = numero;
    p.NumeroFront = front;
    return p;
}

// Fronts 1 and 2 interleaved: holes 1 and 3 on front 1, 2 and 4 on front 2. Hole 3
// leans 1 m towards the face and its head stands 12 m higher, so distances are in space.
std::unique_ptr<TReleve> FrontsEntrelaces()
{
    auto r = std::make_unique<TReleve>();
    r->ProfilTrous[1] = Trou(1, 1, 0, 10);
    r->ProfilTrous[2] = Trou(2, 2, 5, 10);
    r->ProfilTrous[3] = Trou(3, 1, 10, 22);
    r->ProfilTrous[3].PointsTrou[2] = {9, 10, 0};
    r->ProfilTrous[4] = Trou(4, 2, 15, 10);
    return r;
}

} // namespace

// Front 1 spans 7..10 m in X and 0..10 m in Y: 50 px/m.
TEST(VueDessus, FrontNonContigu)
{
    const auto releve = FrontsEntrelaces();
    RecordingCanvas canvas(772, 718);
    DessineVuededessus(canvas, *releve, 1);
    EXPECT_EQ(canvas.lignes(), Lignes(R"(
        PenColor 808080
        FillRect 0 0 772 718
        PenColor 0000FF
        PenWidth 1
        Ellipse 597 447 603 453
        TextOut 595 430 "1"
        MoveTo 600 450
        LineTo 600 450
        LineTo 600 450
        Ellipse 97 447 103 453
        TextOut 95 430 "3"
        MoveTo 100 450
        LineTo 100 450
        LineTo 100 500
        PenColor FF0000
        PenWidth 1
        MoveTo 598 550
        LineTo 598 600
        MoveTo 98 550
        LineTo 98 600
        PenColor 008000
        PenWidth 1
        MoveTo 602 550
        LineTo 102 550
    )"));
    // Each distance goes to the head of the front's next hole, in space; the front's last
    // hole has none, whatever profile follows it in the survey.
    EXPECT_EQ(AfficheDonneesVuedeDessus(*releve, 1, fr),
              Lignes(R"(
        Trou     Sect.      Dist
        1          25,0      15,6
        3          20,1
        #
        Longueur totale : 15,6
    )")
                  .replaceInStrings(QStringLiteral("#"), QString()));
    EXPECT_EQ(AfficheDonneesVuedeDessus(*releve, 2, fr),
              Lignes(R"(
        Trou     Sect.      Dist
        2          25,0      10,0
        4          25,0
        #
        Longueur totale : 10,0
    )")
                  .replaceInStrings(QStringLiteral("#"), QString()));
}

// A hole without drilled length is listed with the section over its default one (here its
// 10 m), marked, and a note says what the mark means; the survey keeps no length.
TEST(VueDessus, SectionSurLaLongueurParDefautMarquee)
{
    auto releve = std::make_unique<TReleve>();
    releve->ProfilTrous[1] = Trou(1, 1, 0, 10);
    releve->ProfilTrous[1].LongueurForee = 0;
    releve->ProfilTrous[2] = Trou(2, 1, 5, 10);
    EXPECT_EQ(AfficheDonneesVuedeDessus(*releve, 1, fr),
              Lignes(R"(
        Trou     Sect.      Dist
        1          25,0*      5,0
        2          25,0
        #
        Longueur totale : 5,0
        * longueur forée par défaut
    )")
                  .replaceInStrings(QStringLiteral("#"), QString()));
    EXPECT_EQ(releve->ProfilTrous[1].LongueurForee, 0);
}

TEST(VueDessus, FrontSansProfil)
{
    const auto releve = FrontsEntrelaces();
    RecordingCanvas canvas(772, 718);
    DessineVuededessus(canvas, *releve, 9);
    EXPECT_EQ(canvas.lignes(), Lignes(R"(
        PenColor 808080
        FillRect 0 0 772 718
        PenColor 0000FF
        PenWidth 1
        PenColor FF0000
        PenWidth 1
        PenColor 008000
        PenWidth 1
    )"));
    EXPECT_EQ(AfficheDonneesVuedeDessus(*releve, 9, fr),
              QStringList({QStringLiteral("Trou     Sect.      Dist"), QString(),
                           QStringLiteral("Longueur totale : 0,0")}));
}

// A survey of one profile lists it with its section and no distance.
TEST(VueDessus, ReleveAUnSeulProfil)
{
    auto releve = std::make_unique<TReleve>();
    releve->ProfilTrous[1] = Trou(1, 1, 0, 10);
    EXPECT_EQ(
        AfficheDonneesVuedeDessus(*releve, 1, fr),
        QStringList({QStringLiteral("Trou     Sect.      Dist"), QStringLiteral("1          25,0"),
                     QString(), QStringLiteral("Longueur totale : 0,0")}));
    // An empty survey lists nothing, even for front 0.
    EXPECT_EQ(AfficheDonneesVuedeDessus(*std::make_unique<TReleve>(), 0, fr).size(), 3);
}

TEST(VueDessus, Echelles)
{
    struct Cas {
        const char *nom;
        double y2;      // Y of the second hole
        double echelle; // px/m
    };
    // X always spans 7..10 m (Ex = 166.67).
    const Cas cas[] = {
        {"Y plus large", 10, 50},
        {"Y commun", 0, 500.0 / 3},
        // 600 m across Y: Ey < 1, so the scale is Ex although Ex is the larger.
        {"front de plus de 500 m", 600, 500.0 / 3},
    };
    for (const auto &c : cas) {
        auto releve = std::make_unique<TReleve>();
        releve->ProfilTrous[1] = Trou(1, 1, 0, 10);
        releve->ProfilTrous[2] = Trou(2, 1, c.y2, 10);
        EXPECT_DOUBLE_EQ(RepereDessus(*releve, 1).echelle(), c.echelle) << c.nom;
    }
}
