/*
 * Turns drilling plans into DXF text, reads that text back with LectureDxf and compares it with
 * the plan it came from: layers, number of entities, coordinates and colours. Sample supplies the
 * survey, the parameters and one drilled hole; a test that wants neither georeference nor drilling
 * takes only its survey. The colour test also paints the burden map on a RecordingCanvas and uses
 * its polygons as the reference.
 */
#include "rapports/DessinDxf.h"

#include "LectureDxf.h"
#include "canvas/RecordingCanvas.h"
#include "files/ChargementReleve.h"
#include "views/CarteBanquettes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace talvex;

namespace
{

// Only one hole has a drilled track, so a plan built with these forages must give exactly one
// polyline on the FORAGES layer.
struct Sample {
    std::unique_ptr<TReleve> releve = std::make_unique<TReleve>();
    ParametresTir parametres;
    Forages forages;

    Sample()
    {
        ChargeReleve(QStringLiteral(TALVEX_SAMPLES "/sample.rel"), FormatReleve::Automatique,
                     *releve, FormatSettings::francais());
        parametres.banquettePrevue = 4;
        parametres.bourrage = 2.5;
        parametres.est = 1000;
        parametres.nord = 5000;
        parametres.altitude = 200;
        parametres.gisement = 237.5;
        // Hole 2 of front 1 drilled steeper than designed.
        forages.trous.push_back({1, 2, {{5, 5, 228}, {15, 8, 228}}});
    }
};

// Rounding to three decimals moves a value by up to 0.0005; the tolerance leaves a little more for
// the arithmetic.
void ExpectPoint(Vecteur3 lu, Vecteur3 attendu)
{
    // Written with three decimals.
    EXPECT_NEAR(lu.x, attendu.x, 6e-4);
    EXPECT_NEAR(lu.y, attendu.y, 6e-4);
    EXPECT_NEAR(lu.z, attendu.z, 6e-4);
}

} // namespace

TEST(DessinDxf, CalquesEntitesEtCoordonnees)
{
    const Sample s;
    const PlanForation plan = PlanDeForation(ContexteTir(*s.releve, s.parametres, s.forages), 1);
    const LectureDxf dxf(TexteDxf(plan));
    EXPECT_EQ(dxf.sections, QStringList({"HEADER", "TABLES", "BLOCKS", "ENTITIES"}));
    EXPECT_TRUE(dxf.finFichier);
    EXPECT_EQ(dxf.calques(), QStringList({"0", "FACE", "TROUS", "CHARGES", "FORAGES", "TEXTES"}));

    const size_t trous = plan.trous.size();
    // The checks below index the second hole and take the first face, so the test stops here if
    // they are missing.
    ASSERT_GE(trous, 3u);
    ASSERT_FALSE(plan.faces.empty());
    EXPECT_EQ(dxf.du("3DFACE", "FACE").size(), plan.faces.size());
    // Counted again without the layer: equal numbers prove that no face went to another layer.
    EXPECT_EQ(dxf.du("3DFACE").size(), plan.faces.size());
    EXPECT_EQ(dxf.polylignesDu("TROUS").size(), trous);
    EXPECT_EQ(dxf.polylignesDu("CHARGES").size(), trous);
    EXPECT_EQ(dxf.polylignesDu("FORAGES").size(), 1u);
    EXPECT_EQ(dxf.du("TEXT", "TEXTES").size(), trous);
    // Each hole gives its axis and its charge, and the one drilled hole its track: three holes
    // would give 2 * 3 + 1 = 7. A polyline on an unexpected layer would break the total.
    EXPECT_EQ(dxf.polylignes.size(), 2 * trous + 1);

    // One coordinate of each kind.
    const EntiteDxf &face = *dxf.du("3DFACE").front();
    // A DXF 3DFACE has four corners, under codes 10 to 13. A triangle fills the fourth by
    // repeating its third, so 12 and 13 are both c.
    ExpectPoint(face.point(10), plan.faces.front().a);
    ExpectPoint(face.point(12), plan.faces.front().c);
    ExpectPoint(face.point(13), plan.faces.front().c);
    // The drawing keeps the plan's order, so index 1 is the same hole in both. It is also the hole
    // drilled in Sample, which is why its track is the first on FORAGES.
    const TrouForation &deux = plan.trous[1];
    EXPECT_EQ(deux.nom(), QStringLiteral("F1-T2"));
    ASSERT_EQ(dxf.polylignesDu("TROUS")[1]->sommets.size(), 2u);
    ExpectPoint(dxf.polylignesDu("TROUS")[1]->sommets[1], deux.pied);
    ExpectPoint(dxf.polylignesDu("CHARGES")[1]->sommets.front(), deux.charge.front());
    ExpectPoint(dxf.polylignesDu("FORAGES")[0]->sommets.back(), deux.forage.back());
    const EntiteDxf &texte = *dxf.du("TEXT")[1];
    ExpectPoint(texte.point(10), deux.tete);
    // The label is the hole's number alone, not the full name F1-T2.
    EXPECT_EQ(texte.valeur(1), QStringLiteral("2"));
    // The heads are on the site's grid.
    EXPECT_GT(deux.tete.y, 4900);
}

// The faces take the colours the burden map paints them, triangle for triangle.
TEST(DessinDxf, FacesColoreesCommeLaCarte)
{
    const Sample s;
    const PlanForation plan = PlanDeForation(ContexteTir(*s.releve, s.parametres, s.forages), 1);
    const LectureDxf dxf(TexteDxf(plan));
    RecordingCanvas canvas(772, 718);
    DessineCarteBanquettes(canvas, ContexteTir(*s.releve, {}, s.forages), 1,
                           ParametresCarteDe(s.parametres), FormatSettings::francais());
    // From the canvas colours, with red in the low byte, to DXF colour numbers: 0x0000FF is red,
    // number 1, and 0xFF0000 is blue, number 5. at() throws on a colour that is not listed, so a
    // new band fails the test.
    const std::map<int, int> aci = {
        {0x0000FF, 1}, {0x008000, 3}, {0xFF0000, 5}, {0x800080, 6}, {0xC0C0C0, 9}};
    std::vector<int> carte;
    // Polygons after as many as the plan has faces are left out. This relies on the map painting
    // its triangles first, in the plan's order.
    for (const OperationCanvas &op : canvas.operations())
        if (op.type == OperationCanvas::Type::Polygon && carte.size() < plan.faces.size())
            carte.push_back(aci.at(static_cast<int>(op.valeurs[0])));
    std::vector<int> faces;
    std::map<int, int> nombres;
    for (const EntiteDxf *f : dxf.du("3DFACE")) {
        // Code 62 holds an entity's colour number.
        faces.push_back(f->valeur(62).toInt());
        ++nombres[faces.back()];
    }
    EXPECT_EQ(faces, carte);
    // The sample's face has every band.
    EXPECT_GT(nombres[1], 0);
    EXPECT_GT(nombres[3], 0);
    EXPECT_GT(nombres[5], 0);
}

TEST(DessinDxf, TousLesFrontsEtSansGeoreference)
{
    const Sample s;
    const PlanForation un = PlanDeForation(ContexteTir(*s.releve), 1);
    const PlanForation tous = PlanDeForation(ContexteTir(*s.releve), std::nullopt);
    EXPECT_GT(tous.trous.size(), un.trous.size());
    // The raw bytes are kept because the note is a comment, code 999, and its accents must be
    // single bytes: \xE9 for é. The literal below is split before "f", which would otherwise be
    // read as part of the hexadecimal escape.
    const QByteArray octets = TexteDxf(tous);
    const LectureDxf dxf(octets);
    EXPECT_EQ(dxf.du("3DFACE").size(), tous.faces.size());
    EXPECT_EQ(dxf.polylignesDu("FORAGES").size(), 0u);
    // The note comes first, in the drawing's code page.
    EXPECT_TRUE(octets.startsWith("999\r\nAucune g\xE9or\xE9"
                                  "f\xE9rence"));
}
