#include "views/CarteBanquettes.h"

#include "../commun/FacePlane.h"

#include "canvas/RecordingCanvas.h"
#include "geometry/GeometrieTrou.h"
#include "geometry/SurfaceFront.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

using namespace talvex;

namespace
{

using essai::FacePlane;

struct Dessin {
    std::vector<OperationCanvas> polygones; // the face's, without the legend's
    std::map<Couleur, int> couleurs;
    QStringList lignes;
};

Dessin Carte(const TReleve &releve, double b, const Forages &forages = {})
{
    RecordingCanvas canvas(772, 718);
    DessineCarteBanquettes(canvas, ContexteTir(releve, {}, forages), 1, {b, 0, b - 0.5},
                           FormatSettings::francais());
    Dessin d;
    for (const OperationCanvas &op : canvas.operations())
        if (op.type == OperationCanvas::Type::Polygon && op.points.size() == 3) {
            d.polygones.push_back(op);
            ++d.couleurs[static_cast<Couleur>(op.valeurs[0])];
        }
    d.lignes = canvas.lignes();
    return d;
}

bool Sommet(const Dessin &d, QPoint pixel)
{
    return std::any_of(d.polygones.begin(), d.polygones.end(), [pixel](const OperationCanvas &op) {
        return std::find(op.points.begin(), op.points.end(), pixel) != op.points.end();
    });
}

} // namespace

TEST(CarteBanquettes, FacePlaneUneSeuleBande)
{
    const auto r = FacePlane(false);
    const Dessin d = Carte(*r, 3);
    // One triangle per face point beyond the first on each side of the four strips.
    EXPECT_EQ(d.polygones.size(), SurfaceDuFront(*r, 1).triangles().size());
    EXPECT_EQ(d.polygones.size(), 40u);
    EXPECT_EQ(d.couleurs, (std::map<Couleur, int>{{clGreen, 40}}));
    EXPECT_FALSE(Sommet(d, QPoint(732, 39)));
    EXPECT_TRUE(d.lignes.contains(QStringLiteral("TextOut 58 692 \"moins de 2,5 m\"")));
    EXPECT_TRUE(d.lignes.contains(QStringLiteral("TextOut 258 692 \"de 2,5 à 3,5 m\"")));
    EXPECT_TRUE(d.lignes.contains(QStringLiteral("TextOut 458 692 \"plus de 3,5 m\"")));
}

TEST(CarteBanquettes, BosseDevantUnTrouEnRouge)
{
    const auto r = FacePlane(true);
    const Dessin d = Carte(*r, 3);
    ASSERT_GT(d.couleurs.count(clRed), 0u);
    // Every red piece touches the middle profile's face line, which is drawn at x = 386.
    for (const OperationCanvas &op : d.polygones) {
        if (op.valeurs[0] == static_cast<int>(clRed)) {
            EXPECT_TRUE(std::any_of(op.points.begin(), op.points.end(),
                                    [](QPoint p) { return p.x() == 386; }));
        }
    }
    EXPECT_EQ(d.couleurs.count(clBlue), 0u);
    // The holes in black with their numbers at the top of the charged part.
    EXPECT_TRUE(d.lignes.contains(QStringLiteral("PenColor 000000")));
    EXPECT_EQ(d.lignes.filter(QStringLiteral("TextOut")).filter(QStringLiteral("\"13\"")).size(),
              1);
}

// The front reads left to right as the top view shows it, where -Y is to the right: the top
// of the face at Y = -2 is the top right corner within the margin and its toe at Y = 2 the
// bottom left one, whether the angles grow to the right (face towards +X) or to the left.
TEST(CarteBanquettes, LeFrontSeLitCommeEnVueDeDessus)
{
    for (const double sens : {1.0, -1.0}) {
        const Dessin d = Carte(*FacePlane(false, sens), 3);
        EXPECT_TRUE(Sommet(d, QPoint(732, 40))) << sens;
        EXPECT_TRUE(Sommet(d, QPoint(40, 678))) << sens;
        EXPECT_EQ(d.couleurs, (std::map<Couleur, int>{{clGreen, 40}})) << sens;
    }
}

// Hole 13 drilled 15 degrees off the vertical towards the face: its charged part ends 0.4 m
// from it, so the face around its lower part turns red where the designed holes leave it all
// green, and the track is drawn slanting.
TEST(CarteBanquettes, UnForageMesureDevieVersLaFace)
{
    const auto r = FacePlane(false);
    Forages forages;
    forages.trous.push_back({1, 13, {{0.1, 15, 180}}});
    const Dessin d = Carte(*r, 3, forages);
    const Dessin prevu = Carte(*r, 3);
    EXPECT_GT(d.couleurs.count(clRed), 0u);
    EXPECT_EQ(prevu.couleurs, (std::map<Couleur, int>{{clGreen, 40}}));
    EXPECT_NE(d.lignes.filter(QStringLiteral("LineTo")),
              prevu.lignes.filter(QStringLiteral("LineTo")));
}
