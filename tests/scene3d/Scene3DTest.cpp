#include "scene3d/Scene3D.h"

#include "../commun/FacePlane.h"
#include "canvas/RecordingCanvas.h"
#include "format/ErreurConversion.h"
#include "views/CarteBanquettes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace talvex;

namespace
{

const FormatSettings f = FormatSettings::francais();

Scene3D Scene(const TReleve &r, const ParametresCarte &p, const Forages &forages = {},
              const Georeference &g = {})
{
    return SceneDuFront(ContexteTir(r, {}, forages), 1, p, g, f);
}

std::vector<const Ligne3D *> Lignes(const Scene3D &s, GenreLigne genre)
{
    std::vector<const Ligne3D *> l;
    for (const Ligne3D &ligne : s.lignes)
        if (ligne.genre == genre)
            l.push_back(&ligne);
    return l;
}

void ExpectPoint(Vecteur3 v, Vecteur3 attendu)
{
    EXPECT_NEAR(v.x, attendu.x, 1e-9);
    EXPECT_NEAR(v.y, attendu.y, 1e-9);
    EXPECT_NEAR(v.z, attendu.z, 1e-9);
}

double Longueur(const Ligne3D &l)
{
    double longueur = 0;
    for (size_t k = 1; k < l.points.size(); ++k)
        longueur += std::sqrt(Norme2(l.points[k] - l.points[k - 1]));
    return longueur;
}

// Two decks a hole on the planar face: diameter and density given, stemming 2 m, 1 m between
// the decks of the 10 m holes, holes 25 ms apart and decks 10 ms apart.
ParametresTir TirEtage()
{
    ParametresTir tir;
    tir.diametre = 100;
    tir.densite = 1.2;
    tir.bourrage = 2;
    tir.chargesParTrou = 2;
    tir.bourrageIntermediaire = 1;
    tir.retardCharges = 10;
    return tir;
}

} // namespace

// Coloured by the sequence: each hole's two decks, 3,5 m each below the 2 m stemming and 1 m
// apart, in their own times' colours; the rest of the hole red with nothing drawn twice; the
// face silver; the holes named with their first time and joined in firing order.
TEST(Scene3D, CouleursDesRetards)
{
    const auto r = essai::FacePlane(false);
    const ContexteTir contexte(*r, TirEtage());
    const Scene3D s = SceneDuFront(contexte, 1, {3, 2, 2.5}, {}, f, Couleurs3D::Retards);
    ASSERT_TRUE(s.retards);
    EXPECT_EQ(s.retards->premier, 0);
    EXPECT_EQ(s.retards->dernier, 4 * 25 + 10);
    for (const Triangle3D &t : s.triangles)
        EXPECT_EQ(t.couleur, clSilver);

    const auto charges = Lignes(s, GenreLigne::Charge);
    ASSERT_EQ(charges.size(), 10u);
    for (const Ligne3D *c : charges) {
        ASSERT_EQ(c->points.size(), 2u);
        const int rang = c->indexProfil - 1; // holes in the face's order, 25 ms apart
        const bool bas = c->points.front().z < 5;
        // The bottom deck fires first: depths 6,5–10 m, then 2–5,5 m.
        ExpectPoint(c->points.front(), {33, 2.0 - rang, bas ? 3.5 : 8});
        ExpectPoint(c->points.back(), {33, 2.0 - rang, bas ? 0 : 4.5});
        EXPECT_EQ(c->couleur, CouleurRetard(rang * 25 + (bas ? 0 : 10), *s.retards)) << rang;
    }
    EXPECT_NE(charges[0]->couleur, charges[1]->couleur);
    // The stemming above and between the decks: 3 m of red a hole, 10 m with the decks.
    for (int j = 1; j <= 5; ++j) {
        double rouge = 0;
        for (const Ligne3D *t : Lignes(s, GenreLigne::Trou))
            if (t->indexProfil == j) {
                EXPECT_EQ(t->couleur, CouleurTrou3D);
                rouge += Longueur(*t);
            }
        EXPECT_NEAR(rouge, 3, 1e-9) << j;
    }

    QStringList textes;
    for (const Etiquette3D &e : s.etiquettes)
        textes << e.texte;
    for (const char *t : {"11 : 0 ms", "13 : 50 ms", "15 : 100 ms"})
        EXPECT_TRUE(textes.contains(QString::fromUtf8(t))) << t;
    const auto ordre = Lignes(s, GenreLigne::Ordre);
    ASSERT_EQ(ordre.size(), 1u);
    ASSERT_EQ(ordre[0]->points.size(), 5u);
    for (int k = 0; k < 5; ++k)
        ExpectPoint(ordre[0]->points[static_cast<size_t>(k)], {33, 2.0 - k, 10});
}

// The rows behind the front get their decks and times too, 42 ms a row later; a blast whose
// sequence cannot be worked out is refused with the reason.
TEST(Scene3D, RetardsDesRangeesEtSansSequence)
{
    const auto r = essai::FacePlane(false);
    ParametresTir tir = TirEtage();
    tir.rangees = 2;
    tir.maille = 1; // square
    tir.banquetteRangees = 3;
    const Scene3D s =
        SceneDuFront(ContexteTir(*r, tir), 1, {3, 2, 2.5}, {}, f, Couleurs3D::Retards);
    EXPECT_EQ(Lignes(s, GenreLigne::Charge).size(), 20u);
    EXPECT_EQ(s.retards->dernier, 4 * 25 + 42 + 10);
    for (const Ligne3D *l : Lignes(s, GenreLigne::Rangee))
        EXPECT_EQ(l->couleur, CouleurRangee3D);
    EXPECT_EQ(Lignes(s, GenreLigne::Ordre)[0]->points.size(), 10u);

    tir.diametre.reset();
    try {
        SceneDuFront(ContexteTir(*r, tir), 1, {3, 2, 2.5}, {}, f, Couleurs3D::Retards);
        ADD_FAILURE() << "no sequence without a diameter";
    } catch (const ErreurConversion &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Aucune séquence de tir à montrer (")))
            << e.message().toStdString();
    }
}

// The face takes the map's colours triangle for triangle, in all three bands.
TEST(Scene3D, FaceAuxCouleursDeLaCarte)
{
    const auto r = essai::FacePlane(true);
    const ParametresCarte p{3, 0, 2.5};
    RecordingCanvas carte(772, 718);
    DessineCarteBanquettes(carte, ContexteTir(*r), 1, p, f);
    std::vector<Couleur> couleursCarte;
    for (const OperationCanvas &op : carte.operations())
        if (op.type == OperationCanvas::Type::Polygon && op.points.size() == 3)
            couleursCarte.push_back(static_cast<Couleur>(op.valeurs[0]));
    const Scene3D s = Scene(*r, p);
    std::vector<Couleur> couleurs;
    for (const Triangle3D &t : s.triangles)
        couleurs.push_back(t.couleur);
    EXPECT_EQ(couleurs, couleursCarte);
    for (const Couleur c : {clRed, clGreen})
        EXPECT_NE(std::find(couleurs.begin(), couleurs.end(), c), couleurs.end()) << c;
    // Planned burden 1: every piece of the planar face, 3 m from the holes, is blue.
    for (const Triangle3D &t : Scene(*essai::FacePlane(false), {1, 0, 0.5}).triangles)
        EXPECT_EQ(t.couleur, clBlue);
}

// A row behind the front on the square pattern: one orange hole behind each front hole, its
// head 3 m further back at the same elevation; with one row, none.
TEST(Scene3D, RangeeDerriere)
{
    const auto r = essai::FacePlane(true);
    ParametresTir tir;
    tir.rangees = 2;
    tir.maille = 1; // square
    tir.banquetteRangees = 3;
    const Scene3D s = SceneDuFront(ContexteTir(*r, tir), 1, {3, 0, 2.5}, {}, f);
    const auto rangees = Lignes(s, GenreLigne::Rangee);
    ASSERT_EQ(rangees.size(), 5u);
    for (size_t k = 0; k < rangees.size(); ++k) {
        const Vecteur3 avant = VersVecteur(r->ProfilTrous[static_cast<int>(k) + 1].TeteTrou);
        const Vecteur3 derriere = rangees[k]->points.front();
        EXPECT_NEAR(std::hypot(derriere.x - avant.x, derriere.y - avant.y), 3, 1e-9) << k;
        EXPECT_NEAR(derriere.z, avant.z, 1e-9) << k;
        EXPECT_EQ(rangees[k]->couleur, clOrange);
    }
    EXPECT_TRUE(Lignes(Scene(*r, {3, 0, 2.5}), GenreLigne::Rangee).empty());
}

// Against a scanned face the scene shows that face, coloured as the map colours it.
TEST(Scene3D, FaceScannee)
{
    const auto r = essai::FacePlane(true);
    FacesScannees faces;
    faces.ajoute(1, SurfaceFront({{30, -5, 12}, {30, 5, 12}, {30, 0, -2}}, {{0, 1, 2}}, {1}));
    const ContexteTir contexte(*r, {}, {}, {}, faces);
    const ParametresCarte p{3, 0, 2.5};
    const Scene3D s = SceneDuFront(contexte, 1, p, {}, f);
    ASSERT_EQ(s.triangles.size(), 1u);
    ExpectPoint(s.triangles[0].a, {30, -5, 12});
    RecordingCanvas carte(772, 718);
    DessineCarteBanquettes(carte, contexte, 1, p, f);
    int peints = 0;
    for (const OperationCanvas &op : carte.operations())
        if (op.type == OperationCanvas::Type::Polygon && op.points.size() == 3) {
            EXPECT_EQ(static_cast<Couleur>(op.valeurs[0]), s.triangles[0].couleur);
            ++peints;
        }
    EXPECT_EQ(peints, 1);
}

// Each hole as designed from its head down to the stemming, its charge from there to the
// drilled length, its number above the head; no north arrow without a georeference.
TEST(Scene3D, TrousEtCharges)
{
    const auto r = essai::FacePlane(false);
    const Scene3D s = Scene(*r, {3, 2.5, 2.5});
    const auto trous = Lignes(s, GenreLigne::Trou);
    const auto charges = Lignes(s, GenreLigne::Charge);
    ASSERT_EQ(trous.size(), 5u);
    ASSERT_EQ(charges.size(), 5u);
    for (size_t k = 0; k < 5; ++k) {
        const double y = 2.0 - static_cast<double>(k);
        EXPECT_EQ(trous[k]->indexProfil, static_cast<int>(k) + 1);
        EXPECT_EQ(trous[k]->couleur, clRed);
        ExpectPoint(trous[k]->points.front(), {33, y, 10});
        ExpectPoint(trous[k]->points.back(), {33, y, 7.5});
        EXPECT_EQ(charges[k]->couleur, clBlack);
        ExpectPoint(charges[k]->points.front(), {33, y, 7.5});
        ExpectPoint(charges[k]->points.back(), {33, y, 0});
    }
    EXPECT_EQ(s.etiquettes.front().texte, QStringLiteral("11"));
    ExpectPoint(s.etiquettes.front().position, {33, 2, 10.8});
    EXPECT_TRUE(Lignes(s, GenreLigne::Nord).empty());
    EXPECT_TRUE(Lignes(s, GenreLigne::Echelle).empty());
    EXPECT_EQ(Lignes(s, GenreLigne::Station).size(), 1u);
}

// A track is drawn in magenta down to the stemming and carries the charge; the designed hole
// stays whole and straight.
TEST(Scene3D, ForageMesure)
{
    const auto r = essai::FacePlane(false);
    Forages forages;
    forages.trous.push_back({1, 13, {{0, 10, 180}, {10, 10, 180}}});
    const Scene3D s = Scene(*r, {3, 2, 2.5}, forages);
    const auto traces = Lignes(s, GenreLigne::Forage);
    ASSERT_EQ(traces.size(), 1u);
    EXPECT_EQ(traces[0]->indexProfil, 3);
    EXPECT_EQ(traces[0]->couleur, clMagenta);
    // Azimuth 180 runs towards -X, 10 degrees off the vertical.
    const double sinus = std::sin(10 * std::numbers::pi / 180);
    EXPECT_NEAR(traces[0]->points.back().x, 33 - 2 * sinus, 1e-6);
    const auto charges = Lignes(s, GenreLigne::Charge);
    EXPECT_NEAR(charges[2]->points.front().x, 33 - 2 * sinus, 1e-6);
    EXPECT_NEAR(charges[2]->points.back().x, 33 - 10 * sinus, 1e-6);
    ExpectPoint(Lignes(s, GenreLigne::Trou)[2]->points.back(), {33, 0, 0});
}

// With a georeference the arrow points to grid north and the bar runs east, a round length.
TEST(Scene3D, NordEtEchelle)
{
    const auto r = essai::FacePlane(false);
    Georeference g;
    g.gisement = 90; // angle 0 (+X) bears east: north is +Y
    g.definie = true;
    const Scene3D s = Scene(*r, {3, 2, 2.5}, {}, g);
    const auto nord = Lignes(s, GenreLigne::Nord);
    ASSERT_EQ(nord.size(), 2u);
    const Vecteur3 fleche = nord[1]->points[1] - nord[1]->points[0];
    EXPECT_NEAR(fleche.x, 0, 1e-9);
    EXPECT_GT(fleche.y, 0);
    const auto echelle = Lignes(s, GenreLigne::Echelle);
    ASSERT_EQ(echelle.size(), 1u);
    const Vecteur3 barre = echelle[0]->points[1] - echelle[0]->points[0];
    // Extent 3 x 4 m: a quarter of its diagonal rounds down to 1 m, towards +X (east).
    ExpectPoint(barre, {1, 0, 0});
    EXPECT_TRUE(std::any_of(s.etiquettes.begin(), s.etiquettes.end(),
                            [](const Etiquette3D &e) { return e.texte == QStringLiteral("1 m"); }));
    // The site's frame agrees: the arrow's way gains northing only.
    const Vecteur3 n = g.site(nord[1]->points[1]) - g.site(nord[1]->points[0]);
    EXPECT_NEAR(n.x, 0, 1e-9);
    EXPECT_GT(n.y, 0);
}

TEST(Scene3D, FrontSansProfilVide)
{
    const auto r = essai::FacePlane(false);
    const Scene3D s = SceneDuFront(ContexteTir(*r), 7, {3, 2, 2.5}, {}, f);
    EXPECT_TRUE(s.vide());
}

// The whole survey: each front as in its own scene, side by side.
TEST(Scene3D, PlusieursFronts)
{
    const auto r = essai::FacePlane(true);
    for (const int i : {4, 5})
        r->ProfilTrous[i].NumeroFront = 2;
    const ParametresCarte p{3, 2, 2.5};
    const Scene3D un = Scene(*r, p);
    const Scene3D deux = SceneDuFront(ContexteTir(*r), 2, p, {}, f);
    const Scene3D tout = SceneDesFronts(ContexteTir(*r), {1, 2}, p, {}, f);
    ASSERT_EQ(tout.triangles.size(), un.triangles.size() + deux.triangles.size());
    for (size_t k = 0; k < deux.triangles.size(); ++k)
        EXPECT_EQ(tout.triangles[un.triangles.size() + k].couleur, deux.triangles[k].couleur) << k;
    EXPECT_EQ(Lignes(tout, GenreLigne::Charge).size(), 5u);
    EXPECT_EQ(Lignes(tout, GenreLigne::Station).size(), 1u);
}
