/*
 * Checks the GLB and OBJ exports by reading the written bytes back and comparing them with the
 * scene they came from. The tests build a scene from a planar test face, export it, then recover
 * counts, colours and coordinates from the output. For GLB, the bytes are split into JSON and
 * binary first, and the JSON then says where to look in the binary. Triangle and segment counts
 * taken from the scene serve as the reference for both formats.
 */
#include "rapports/GroupesLignes3D.h"
#include "rapports/RepereExport3D.h"
#include "rapports/SceneGlb.h"
#include "rapports/SceneObj.h"

#include "../commun/FacePlane.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>
#include <gtest/gtest.h>

#include <set>

using namespace talvex;

namespace
{

// The survey is static, so it is built on the first call and outlives each context that refers to
// it.
Scene3D Scene(const Georeference &g = {})
{
    static const auto r = essai::FacePlane(true);
    return SceneDuFront(ContexteTir(*r), 1, {3, 2.5, 2.5}, g, FormatSettings::francais());
}

// A polyline of n points has n - 1 segments, so 4 points count for 3. Each line needs at least one
// point, as the unsigned subtraction would wrap on an empty one.
size_t Segments(const Scene3D &s)
{
    size_t n = 0;
    for (const Ligne3D &l : s.lignes)
        n += l.points.size() - 1;
    return n;
}

// Reads four bytes with no bounds check: the caller keeps position + 4 within the array.
quint32 Entier(const QByteArray &octets, qsizetype position)
{
    return qFromLittleEndian<quint32>(octets.constData() + position);
}

// A .glb read back as a viewer reads it: header, JSON chunk, binary chunk.
struct Glb {
    QJsonObject json;
    QByteArray binaire;
};

// The header takes 12 bytes, then each chunk has its length, its type and its data. With 400 bytes
// of JSON, the second chunk starts at 420 and its data at 428. The checks are EXPECT because
// ASSERT cannot be used in a function that returns a value.
Glb Lecture(const QByteArray &octets)
{
    EXPECT_EQ(Entier(octets, 0), 0x46546C67u);
    EXPECT_EQ(Entier(octets, 4), 2u);
    EXPECT_EQ(Entier(octets, 8), static_cast<quint32>(octets.size()));
    const quint32 longueurJson = Entier(octets, 12);
    EXPECT_EQ(Entier(octets, 16), 0x4E4F534Au);
    // Chunks are padded to four bytes, which keeps the binary chunk aligned.
    EXPECT_EQ(longueurJson % 4, 0u);
    Glb glb;
    QJsonParseError erreur;
    glb.json = QJsonDocument::fromJson(octets.mid(20, longueurJson), &erreur).object();
    EXPECT_EQ(erreur.error, QJsonParseError::NoError);
    const qsizetype bin = 20 + longueurJson;
    EXPECT_EQ(Entier(octets, bin + 4), 0x004E4942u);
    glb.binaire = octets.mid(bin + 8, Entier(octets, bin));
    EXPECT_EQ(bin + 8 + glb.binaire.size(), octets.size());
    return glb;
}

float Flottant(const QByteArray &binaire, qsizetype position)
{
    return qFromLittleEndian<float>(binaire.constData() + position);
}

} // namespace

// The file's pieces add up: every view inside the buffer, the buffer inside its chunk, three
// vertices a triangle with their band colour, two a line segment.
TEST(SceneGlb, RelueCommeUnVisionneur)
{
    const Scene3D s = Scene();
    const Glb glb = Lecture(SceneGlb(s));
    const QJsonObject &j = glb.json;
    EXPECT_EQ(j[QStringLiteral("asset")][QStringLiteral("version")].toString(),
              QStringLiteral("2.0"));
    const qint64 longueur =
        j[QStringLiteral("buffers")][0][QStringLiteral("byteLength")].toInteger();
    // The chunk may exceed the buffer by its padding alone, three bytes at most.
    EXPECT_LE(longueur, glb.binaire.size());
    EXPECT_GT(longueur + 4, glb.binaire.size());
    const QJsonArray vues = j[QStringLiteral("bufferViews")].toArray();
    const QJsonArray accesseurs = j[QStringLiteral("accessors")].toArray();
    for (const QJsonValue &a : accesseurs) {
        const QJsonObject vue = vues[a[QStringLiteral("bufferView")].toInt()].toObject();
        // Positions and colours are both three 4-byte floats, packed without gaps: one triangle's
        // 3 vertices fill 36 bytes.
        EXPECT_EQ(vue[QStringLiteral("byteLength")].toInteger(),
                  a[QStringLiteral("count")].toInteger() * 12);
        EXPECT_LE(vue[QStringLiteral("byteOffset")].toInteger() +
                      vue[QStringLiteral("byteLength")].toInteger(),
                  longueur);
    }
    const QJsonArray primitives =
        j[QStringLiteral("meshes")][0][QStringLiteral("primitives")].toArray();
    const QJsonObject face = primitives[0].toObject();
    EXPECT_EQ(face[QStringLiteral("mode")].toInt(), 4);
    const QJsonObject position =
        accesseurs[face[QStringLiteral("attributes")][QStringLiteral("POSITION")].toInt()]
            .toObject();
    EXPECT_EQ(position[QStringLiteral("count")].toInteger(),
              static_cast<qint64>(3 * s.triangles.size()));
    // Y up: the face's X = 30 stays, its heights 0 to 10 become Y.
    EXPECT_FLOAT_EQ(position[QStringLiteral("min")][0].toDouble(), 30);
    EXPECT_FLOAT_EQ(position[QStringLiteral("max")][1].toDouble(), 10);
    // The first vertex's colour is its triangle's band, linear.
    const QJsonObject couleur =
        accesseurs[face[QStringLiteral("attributes")][QStringLiteral("COLOR_0")].toInt()]
            .toObject();
    const qsizetype debut =
        vues[couleur[QStringLiteral("bufferView")].toInt()][QStringLiteral("byteOffset")]
            .toInteger();
    const Rvb rvb = RvbDe(s.triangles[0].couleur);
    // Skipping 4 bytes passes the first channel and lands on the second, the one held in rvb.v.
    EXPECT_FLOAT_EQ(Flottant(glb.binaire, debut + 4), static_cast<float>(CanalLineaire(rvb.v)));
    qint64 sommetsLignes = 0;
    // Primitive 0 is the face, so the line primitives (mode 1) start at 1.
    for (qsizetype k = 1; k < primitives.size(); ++k) {
        EXPECT_EQ(primitives[k][QStringLiteral("mode")].toInt(), 1);
        sommetsLignes +=
            accesseurs[primitives[k][QStringLiteral("attributes")][QStringLiteral("POSITION")]
                           .toInt()][QStringLiteral("count")]
                .toInteger();
    }
    EXPECT_EQ(sommetsLignes, static_cast<qint64>(2 * Segments(s)));
    // The default georeference is not defined, so the node carries no matrix.
    EXPECT_FALSE(j[QStringLiteral("nodes")][0].toObject().contains(QStringLiteral("matrix")));
}

// With a georeference the node's matrix takes the file's small coordinates to the grid.
TEST(SceneGlb, MatriceDuSite)
{
    // Near 6710250 a 32-bit float moves in steps of 0.5 m, so the large offsets belong in the
    // matrix, not in the vertices.
    const Georeference g{512300, 6710250, 182.5, 237.5, true};
    const QJsonArray m = Lecture(SceneGlb(Scene(g)))
                             .json[QStringLiteral("nodes")][0][QStringLiteral("matrix")]
                             .toArray();
    // Fatal, since the loop below indexes up to m[15].
    ASSERT_EQ(m.size(), 16);
    const Vecteur3 p{31, -1.5, 4};
    const Vecteur3 l = VersYHaut(p);
    const Vecteur3 site = VersSiteYHaut(g, p);
    const double attendu[3] = {site.x, site.y, site.z};
    // glTF matrices are column-major: row r takes elements r, 4 + r and 8 + r, plus the
    // translation at 12 + r.
    for (int r = 0; r < 3; ++r)
        EXPECT_NEAR(m[r].toDouble() * l.x + m[4 + r].toDouble() * l.y + m[8 + r].toDouble() * l.z +
                        m[12 + r].toDouble(),
                    attendu[r], 1e-6);
}

// One vertex line per corner, one face per triangle, one line per segment; every material
// used is in the MTL.
TEST(SceneObj, SommetsFacesEtMateriaux)
{
    const Scene3D s = Scene();
    const SceneObj o = SceneEnObj(s, QStringLiteral("front.mtl"));
    int v = 0, f = 0, l = 0;
    std::set<QByteArray> utilises;
    for (const QByteArray &ligne : o.obj.split('\n')) {
        // The space in the prefix keeps other keywords starting with v, such as vn, out of the
        // count.
        v += ligne.startsWith("v ");
        f += ligne.startsWith("f ");
        l += ligne.startsWith("l ");
        if (ligne.startsWith("usemtl "))
            utilises.insert(ligne.mid(7));
    }
    EXPECT_TRUE(o.obj.contains("\nmtllib front.mtl\n"));
    EXPECT_EQ(f, static_cast<int>(s.triangles.size()));
    EXPECT_EQ(l, static_cast<int>(Segments(s)));
    // No vertex is shared: 2 triangles and 1 segment would give 8.
    EXPECT_EQ(v, 3 * f + 2 * l);
    for (const QByteArray &m : utilises)
        EXPECT_TRUE(o.mtl.contains("newmtl " + m + "\n")) << m.toStdString();
    // The material is named after its hexadecimal colour, and 0x80 gives 128 / 255 = 0.50196, not
    // made linear as in the GLB.
    EXPECT_TRUE(o.mtl.contains("newmtl c008000\nKd 0 0.5019607843137255 0\n"));
    // Red, green and blue bands, black charges, red holes.
    EXPECT_GE(utilises.size(), 3u);
}

// Coloured by the sequence, the exports carry each deck in its time's colour, the face silver
// and the firing order as a group of its own.
TEST(SceneObj, CouleursDesRetards)
{
    static const auto r = essai::FacePlane(false);
    ParametresTir tir;
    tir.diametre = 100;
    tir.densite = 1.2;
    const Scene3D s = SceneDuFront(ContexteTir(*r, tir), 1, {3, 2.5, 2.5}, {},
                                   FormatSettings::francais(), Couleurs3D::Retards);
    const SceneObj o = SceneEnObj(s, QStringLiteral("front.mtl"));
    EXPECT_TRUE(o.obj.contains("\no Ordre\nusemtl c800080\n"));
    EXPECT_TRUE(o.obj.contains("\no Face\nusemtl cc0c0c0\n"));
    // A set, so that groups sharing a colour count once.
    std::set<Couleur> charges;
    for (const GroupeLignes3D &g : GroupesLignes3D(s))
        if (g.nom == QStringLiteral("Charges"))
            charges.insert(g.couleur);
    // Equality also rejects any extra colour: the charges must show just the five times from 0 to
    // 100 ms, each coloured within the scene's own range of delays.
    EXPECT_EQ(charges,
              (std::set<Couleur>{CouleurRetard(0, *s.retards), CouleurRetard(25, *s.retards),
                                 CouleurRetard(50, *s.retards), CouleurRetard(75, *s.retards),
                                 CouleurRetard(100, *s.retards)}));
}
