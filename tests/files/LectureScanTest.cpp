/*
 * Checks the reading of point clouds and meshes by writing a small known patch of 24 points in
 * several formats, reading it back, and comparing points and triangles. The fixture supplies a
 * temporary folder: one method writes bytes under a name and returns the path, another reads such
 * a file and returns the refusal message. Malformed files are mostly good ones altered at known
 * offsets, and their messages are compared whole. The last tests read reference files made by
 * other programs, and skip when these are absent.
 */
#include "files/LectureScan.h"
#include "ScansEssai.h"
#include "format/ErreurConversion.h"
#include "geometry/Boite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace talvex;
using namespace essai;

namespace
{

// The site the patch lies at: coordinates whose millimetres a float would lose.
const Vecteur3 Site{512300.125, 6710250.5, 182.5};

// A new fixture, hence a new folder, is made for each test, and the folder is deleted with it.
class LectureScanTest : public ::testing::Test
{
protected:
    // The name matters as well as the bytes: good LAS bytes under a .laz name are refused. Opening
    // for writing empties an existing file, so one name can serve several cases in a loop.
    QString ecrit(const QString &nom, const QByteArray &octets)
    {
        const QString chemin = dossier_.filePath(nom);
        QFile fichier(chemin);
        EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
        // The destructor of fichier closes it on leaving, so the bytes are flushed before the
        // caller reads the path.
        return chemin;
    }
    QString refus(const QString &nom, const QByteArray &octets)
    {
        try {
            LectureScan(ecrit(nom, octets));
        } catch (const ErreurConversion &e) {
            return e.message();
        }
        // A text that no expected message equals, so a file wrongly accepted shows up in the
        // comparison.
        return QStringLiteral("(lu sans refus)");
    }

    QTemporaryDir dossier_;
};

// Triangle by triangle, the same corners in the same turn, whatever the vertices' order.
void CompareTriangles(const ScanFace &lu, const Patch &p, const std::vector<TriangleScan> &attendus)
{
    // Guards the indexing below. In a helper, ASSERT_EQ leaves the helper only, and the calling
    // test goes on.
    ASSERT_EQ(lu.triangles.size(), attendus.size());
    // Exact comparison: the corners must be the same doubles, with no tolerance.
    const auto memes = [](Vecteur3 u, Vecteur3 v) {
        return u.x == v.x && u.y == v.y && u.z == v.z;
    };
    for (size_t i = 0; i < attendus.size(); ++i) {
        const TriangleScan &t = lu.triangles[i], &a = attendus[i];
        // Indices are followed to coordinates on each side, since a reader may number the vertices
        // otherwise than the patch does. Corner a is matched with a and b with b, so a triangle
        // that starts at another corner fails even if it covers the same three points.
        EXPECT_TRUE(memes(lu.points[t.a], p.points[a.a]) && memes(lu.points[t.b], p.points[a.b]) &&
                    memes(lu.points[t.c], p.points[a.c]))
            << i;
    }
}

// Points are paired by index, so the reader must keep their order. A tolerance of 0 asks for
// equality.
void ComparePoints(const ScanFace &lu, const Patch &p, double tolerance)
{
    ASSERT_EQ(lu.points.size(), p.points.size());
    for (size_t i = 0; i < p.points.size(); ++i) {
        EXPECT_NEAR(lu.points[i].x, p.points[i].x, tolerance) << i;
        EXPECT_NEAR(lu.points[i].y, p.points[i].y, tolerance) << i;
        EXPECT_NEAR(lu.points[i].z, p.points[i].z, tolerance) << i;
    }
}

struct AllerRetour {
    const char *nom;
    // A plain function pointer: the lambdas below capture nothing and so convert to it, and Obj
    // fits as it is.
    QByteArray (*ecriture)(const Patch &);
    const char *format;
    const char *variante;
    double tolerance; // 0: the same doubles
    // False means the reader must return no triangles. True asks nothing in the round trip itself;
    // triangles are compared in a separate test.
    bool triangles;
};

// Every format written by the test is read back to the same points and triangles, in site
// coordinates; float PLY is written about the origin, where a float holds the 5 cm grid.
const AllerRetour AllersRetours[] = {
    {"plan.ply", [](const Patch &p) { return Ply(p, Codage::Ascii, true); }, "ply", "ASCII", 0,
     true},
    {"plan.ply", [](const Patch &p) { return Ply(p, Codage::PetitBoutiste, true); }, "ply",
     "binaire petit-boutiste", 0, true},
    {"plan.ply", [](const Patch &p) { return Ply(p, Codage::GrosBoutiste, true); }, "ply",
     "binaire gros-boutiste", 0, true},
    {"plan.las",
     [](const Patch &p) {
         // LAS stores coordinates as scaled integers, hence the half millimetre allowed. The three
         // numbers are the minor version, the point format and the record length in bytes: here
         // 1.2, format 0, 20 bytes.
         return Las(p, {2, 0, 20});
     },
     "las", "1.2, format de point 0", 5e-4, false},
    {"plan.las",
     [](const Patch &p) {
         return Las(p, {2, 1, 28});
     },
     "las", "1.2, format de point 1", 5e-4, false},
    {"plan.las",
     [](const Patch &p) {
         return Las(p, {4, 6, 30});
     },
     "las", "1.4, format de point 6", 5e-4, false},
    {"plan.las",
     [](const Patch &p) {
         // The longest record tried, 67 bytes: the reader must step from point to point by the
         // record length, not by a fixed size.
         return Las(p, {4, 10, 67});
     },
     "las", "1.4, format de point 10", 5e-4, false},
    {"plan.xyz", [](const Patch &p) { return Texte(p, ' ', '.', {}); }, "texte",
     "séparateur espace", 0, false},
    {"plan.xyz", [](const Patch &p) { return Texte(p, ' ', ',', {}); }, "texte",
     "séparateur espace", 0, false},
    {"plan.csv", [](const Patch &p) { return Texte(p, ',', '.', "X,Y,Z,Intensite\n"); }, "texte",
     "séparateur « , »", 0, false},
    {"plan.csv", [](const Patch &p) { return Texte(p, ';', ',', "X;Y;Z;I\r\n"); }, "texte",
     "séparateur « ; »", 0, false},
    {"plan.txt", [](const Patch &p) { return Texte(p, '\t', ',', {}); }, "texte",
     "séparateur tabulation", 0, false},
    {"plan.pts", [](const Patch &p) { return Texte(p, ' ', '.', "24\n"); }, "texte",
     "séparateur espace", 0, false},
    {"plan.las",
     [](const Patch &p) {
         return Las(p, {3, 3, 34});
     },
     "las", "1.3, format de point 3", 5e-4, false},
    {"plan.obj", Obj, "obj", "", 0, true},
};

} // namespace

TEST_F(LectureScanTest, AllersRetoursDansChaqueFormat)
{
    const Patch patch = PatchPlan(Site);
    for (const AllerRetour &a : AllersRetours) {
        // Several rows share a file name, so the variant is added to tell them apart in a failure.
        SCOPED_TRACE(std::string(a.nom) + " " + a.variante);
        const ScanFace lu = LectureScan(ecrit(QString::fromLatin1(a.nom), a.ecriture(patch)));
        EXPECT_EQ(lu.format, QLatin1String(a.format));
        // Equal points alone would not show which encoding or separator was recognised.
        EXPECT_EQ(lu.variante, QString::fromUtf8(a.variante));
        ComparePoints(lu, patch, a.tolerance);
        if (!a.triangles) {
            EXPECT_TRUE(lu.triangles.empty());
        }
    }
}

TEST_F(LectureScanTest, PolygonesEnEventailEtCoinsDeToutesFormes)
{
    const Patch patch = PatchPlan(Site);
    // A copy, because one more triangle is added for the OBJ further down.
    std::vector<TriangleScan> attendus = patch.triangles;
    CompareTriangles(
        LectureScan(ecrit(QStringLiteral("plan.ply"), Ply(patch, Codage::GrosBoutiste, true))),
        patch, attendus);
    // The DXF's last face is a triangle, its fourth corner repeating the third; corners met
    // twice are one vertex.
    const ScanFace dxf = LectureScan(ecrit(QStringLiteral("plan.dxf"), Dxf(patch)));
    // DXF faces each list their own corners, so without merging there would be far more points
    // than the patch has.
    EXPECT_EQ(dxf.points.size(), patch.points.size());
    // The last quad yields one triangle here instead of two, so the expected list stops one short.
    CompareTriangles(dxf, patch, {attendus.begin(), attendus.end() - 1});
    // Negative OBJ indices count back from the last vertex read: with 24 vertices, -1 is index 23,
    // -2 is 22 and -24 is 0. It is added after the DXF comparison, as the DXF has no such face.
    attendus.push_back({23, 22, 0}); // the OBJ's "f -1 -2 -24"
    CompareTriangles(LectureScan(ecrit(QStringLiteral("plan.obj"), Obj(patch))), patch, attendus);
}

TEST_F(LectureScanTest, PlyFloatAutourDeLOrigine)
{
    // At the site a float would not do: near 6,710,250 neighbouring floats are 0.5 m apart. Around
    // the origin, rounding stays within the 1e-7 allowed.
    const Patch patch = PatchPlan({0, 0, 0});
    for (Codage c : {Codage::PetitBoutiste, Codage::GrosBoutiste})
        ComparePoints(LectureScan(ecrit(QStringLiteral("f.ply"), Ply(patch, c, false))), patch,
                      1e-7);
}

// "1,5;2,5;3" reads with either decimal separator where the column separator leaves no doubt;
// after "," columns, decimals are points.
TEST_F(LectureScanTest, SeparateurDecimalSansAmbiguite)
{
    struct Cas {
        const char *texte;
        Vecteur3 attendu;
    };
    // Decimal signs may differ within one row, as in 1.5;2,5. In 1,5,2,5,3 the comma separates
    // columns, so the point is 1, 5, 2 and the rest is ignored. A fourth column may hold text, and
    // the heading and blank lines are passed over.
    const Cas cas[] = {
        {"1,5;2,5;3\n", {1.5, 2.5, 3}},      {"1.5;2,5;3;x\n", {1.5, 2.5, 3}},
        {"1,5 2,5 3\n", {1.5, 2.5, 3}},      {"1,5\t-2,5\t+3e1\n", {1.5, -2.5, 30}},
        {"1.5, 2.5, 3, 4\n", {1.5, 2.5, 3}}, {"1,5,2,5,3\n", {1, 5, 2}},
        {"x y z\n\n 1 2 3 \n", {1, 2, 3}},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.texte);
        const ScanFace lu = LectureScan(ecrit(QStringLiteral("c.xyz"), c.texte));
        // A heading taken for data, or a row dropped, stops the case here before the indexing.
        ASSERT_EQ(lu.points.size(), 1u);
        EXPECT_EQ(lu.points[0].x, c.attendu.x);
        EXPECT_EQ(lu.points[0].y, c.attendu.y);
        EXPECT_EQ(lu.points[0].z, c.attendu.z);
    }
}

namespace
{

QByteArray Remplace(QByteArray octets, qsizetype position, const QByteArray &par)
{
    // Overwrites as many bytes as par holds, so the length and the offsets after it stay the same.
    return octets.replace(position, par.size(), par);
}

// The width written is that of T, so callers pass the field's own type: quint16 for a record
// length, quint64 for the 1.4 point count, a double for a scale. The bytes from position to
// position + sizeof(T) must lie within the array.
template <typename T> QByteArray Pose(QByteArray octets, qsizetype position, T valeur)
{
    // data() detaches the by-value copy first, so the base file the caller shares among cases is
    // not altered.
    qToLittleEndian(valeur, octets.data() + position);
    return octets;
}

struct Malforme {
    const char *nom;
    QByteArray octets;
    QString message; // what the refusal must hold, after "… « FILE » : "
};

std::vector<Malforme> Malformes()
{
    const Patch p = PatchPlan(Site);
    const QByteArray las = Las(p, {2, 0, 20});
    const QByteArray las14 = Las(p, {4, 6, 30});
    const QByteArray ply = Ply(p, Codage::PetitBoutiste, true);
    // 11 is the length of end_header and its line feed, so this is the first byte of vertex data.
    const qsizetype donneesPly = ply.indexOf("end_header\n") + 11;
    // 24 vertices of 25 bytes, three doubles and one uchar, take 600 bytes. A face then starts
    // with a one-byte count, so its first index is at facesPly + 1 and its third, two 4-byte
    // integers later, at facesPly + 1 + 8.
    const qsizetype facesPly = donneesPly + 24 * 25;
    const QByteArray plyAscii = Ply(p, Codage::Ascii, true);
    const QByteArray obj("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
    const QByteArray dxf("0\nSECTION\n2\nENTITIES\n0\n3DFACE\n10\n1.0\n20\nun\n");
    // The first case loses one byte, so the last of the 24 points no longer fits and 23 remain.
    // The count 1 << 40 is 1099511627776, to be held against the file's size rather than used to
    // reserve memory. The version bytes need an explicit length of 2, as the second is nul. In
    // tronque.ply two of the four bytes of the first index are left, and the message gives the
    // offset where that index starts.
    return {
        {"court.las", las.first(las.size() - 1),
         "Fichier LAS, octet 107 : 24 points annoncés, le fichier en contient au plus 23"},
        {"enorme.las", Pose(las14, 247, quint64(1) << 40),
         "Fichier LAS, octet 247 : 1099511627776 points annoncés, le fichier en contient au plus "
         "24"},
        {"laz.las", Remplace(las, 104, QByteArray(1, char(0x80 | 3))),
         "Fichier LAS, octet 104 : nuage compressé (LAZ), que Talvex ne lit pas : convertissez le "
         "fichier en LAS non compressé ou en PLY"},
        {"nuage.laz", las,
         "Talvex ne lit pas les fichiers LAZ : convertissez le fichier en LAS ou en PLY"},
        {"nuage.bin", "ASTM-E57\0\0\0\0",
         "Talvex ne lit pas les fichiers E57 : convertissez le fichier en "
         "LAS ou en PLY"},
        {"loin.las", Pose(las, 96, quint32(1000000)),
         "Fichier LAS, octet 96 : début des points (octet 1000000) hors du fichier ou dans son "
         "en-tête"},
        {"format.las", Remplace(las, 104, QByteArray(1, char(11))),
         "Fichier LAS, octet 104 : format de point 11 inconnu (0 à 10)"},
        {"longueur.las", Pose(Remplace(las, 104, QByteArray(1, char(6))), 105, quint16(20)),
         "Fichier LAS, octet 105 : enregistrements de 20 octets, trop courts pour le format de "
         "point 6"},
        {"version.las", Remplace(las, 24, QByteArray("\x02\x00", 2)),
         "Fichier LAS, octet 24 : version 2.0 non lue (1.0 à 1.4)"},
        {"echelle.las", Pose(las, 131, 0.0),
         "Fichier LAS, octet 131 : échelle ou origine des coordonnées "
         "invalide"},
        {"entete.las", las.first(100),
         "Fichier LAS, octet 0 : le fichier s'arrête avant les 227 octets "
         "attendus ici"},
        {"sommets.ply", QByteArray(ply).replace("vertex 24", "vertex 9999"),
         "Fichier PLY, ligne 4 : 9999 éléments « vertex » annoncés, le fichier n'en contient pas "
         "autant"},
        {"indice.ply", Pose(ply, facesPly + 1 + 8, qint32(24)),

         QStringLiteral("Fichier PLY, octet %1 : sommet 24 hors des 24 sommets du fichier")
             .arg(facesPly)},
        {"nan.ply", Pose(ply, donneesPly + 25 * 2, std::numeric_limits<double>::quiet_NaN()),
         QStringLiteral("Fichier PLY, octet %1 : coordonnée infinie ou indéfinie")
             .arg(donneesPly + 25 * 2)},
        {"tronque.ply", ply.first(facesPly + 3),
         QStringLiteral("Fichier PLY, octet %1 : le fichier s'arrête avant les 4 octets "
                        "attendus ici")
             .arg(facesPly + 1)},
        {"sansx.ply", QByteArray(ply).replace("double x\n", "double u\n"),
         "Fichier PLY, ligne 4 : les sommets n'ont pas de propriétés x, y et z"},
        {"type.ply", QByteArray(ply).replace("uchar red", "octet red"),
         "Fichier PLY, ligne 7 : type « octet » inconnu"},
        {"ascii.ply", QByteArray(plyAscii).replace("\n512300.125 ", "\n512300,125 "),
         "Fichier PLY, ligne 13 : « 512300,125 » n'est pas un nombre"},
        {"face.ply", QByteArray(plyAscii).replace("\n4 0 1 7 6 0\n", "\n2 0 1 0\n"),
         "Fichier PLY, ligne 37 : face de 2 sommets (3 au moins)"},
        {"fin.ply", plyAscii.first(plyAscii.lastIndexOf("\n4 ")),
         "Fichier PLY, ligne 50 : le fichier s'arrête avant la fin des éléments annoncés"},
        {"deux.xyz", "x y z\nX Y Z\n1 2 3\n",
         "Nuage de points texte, ligne 2 : « X Y Z » : x, y et z "
         "attendus en tête de ligne"},
        {"trou.csv", "1;2;3\n1;2\n",
         "Nuage de points texte, ligne 2 : « 1;2 » : x, y et z attendus en "
         "tête de ligne (séparateur « ; »)"},
        {"compte.pts", "5\n1 2 3\n4 5 6\n",
         "Nuage de points texte, ligne 1 : 5 points annoncés, le "
         "fichier en contient 2"},
        {"long.xyz", QByteArray(70000, '1'),
         "Nuage de points texte, ligne 1 : ligne de plus de 65536 "
         "octets"},
        {"avant.obj", obj + "f 1 2 4\n",
         "Fichier OBJ, ligne 5 : sommet 4 absent : 3 sommets lus "
         "jusqu'ici"},
        {"zero.obj", obj + "f 0 1 2\n", "Fichier OBJ, ligne 5 : « 0 » n'est pas un sommet"},
        {"arete.obj", obj + "f 1 -1\n", "Fichier OBJ, ligne 5 : face de 2 sommets (3 au moins)"},
        {"coord.obj", "v 1 2\n", "Fichier OBJ, ligne 1 : trois coordonnées attendues"},
        {"coord.dxf", dxf, "Fichier DXF, ligne 10 : « un » n'est pas une coordonnée"},
        {"vide.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n0\nENDSEC\n",
         "Fichier DXF, ligne 8 : aucune "
         "entité 3DFACE dans la section "
         "ENTITIES"},
        {"code.dxf", "0\nSECTION\nzéro\n",
         "Fichier DXF, ligne 3 : « zéro » n'est pas un code de groupe"},
        {"nuage.e58", "1 2 3\n",
         "format inconnu ; Talvex lit les nuages LAS, PLY, XYZ, PTS et CSV et "
         "les maillages OBJ, PLY et DXF (3DFACE)"},
    };
}

} // namespace

// Each refusal names the file, then the byte offset or line the reader stopped at.
TEST_F(LectureScanTest, FichiersMalformesRefusesAvecLeurPosition)
{
    for (const Malforme &m : Malformes()) {
        SCOPED_TRACE(m.nom);
        const QString nom = QString::fromLatin1(m.nom);
        // Compared whole, path included, so a wrong position or an extra word fails. Both values
        // go through one arg call, so a % sign in the path is not taken for a placeholder.
        EXPECT_EQ(refus(nom, m.octets).toStdString(),
                  QStringLiteral("Impossible de lire le scan « %1 » : %2")
                      .arg(dossier_.filePath(nom), m.message)
                      .toStdString());
    }
}

namespace
{

// The other programs' files beside the source tree, or where TALVEX_REFERENCE says.
QString Reference(const char *nom)
{
    // The environment variable wins when set, even to an empty value; otherwise the folder comes
    // from the macro of the same name, which the build must define as a string.
    const QByteArray dossier = qEnvironmentVariableIsSet("TALVEX_REFERENCE")
                                   ? qgetenv("TALVEX_REFERENCE")
                                   : QByteArray(TALVEX_REFERENCE);
    const QString chemin = QDir(QString::fromLocal8Bit(dossier)).filePath(QString::fromLatin1(nom));
    // A missing file gives a null string, which the tests take as the cue to skip.
    return QFile::exists(chemin) ? chemin : QString();
}

} // namespace

TEST(ScansReference, NuageLasEtSesBornes)
{
    const QString chemin = Reference("Cloud.las");
    if (chemin.isEmpty())
        GTEST_SKIP() << "fichiers de référence absents";
    const ScanFace lu = LectureScan(chemin);
    EXPECT_EQ(lu.variante, QStringLiteral("1.2, format de point 0"));
    // The count is settled first, as bounds taken over part of the cloud would prove little.
    ASSERT_EQ(lu.points.size(), 78690u);
    // The box grows with each point, so its limits come from the whole cloud: a single stray
    // coordinate outside them would show.
    Boite boite;
    for (const Vecteur3 &p : lu.points)
        boite.ajoute(p);
    // The header's bounds, as its writer rounded them to the scale.
    EXPECT_NEAR(boite.bas.x, 477790.712, 5e-4);
    EXPECT_NEAR(boite.haut.x, 478153.317, 5e-4);
    EXPECT_NEAR(boite.bas.y, 6771620.647, 5e-4);
    EXPECT_NEAR(boite.haut.y, 6771773.942, 5e-4);
    EXPECT_NEAR(boite.bas.z, 155.072, 5e-4);
    EXPECT_NEAR(boite.haut.z, 297.381, 5e-4);
}

TEST(ScansReference, MaillagesObjEtDxf)
{
    struct Cas {
        const char *nom;
        size_t points;
        size_t triangles;
    };
    // Both files must give the same counts. 489 triangles have 1467 corners, so 264 points from
    // the DXF show that shared corners were merged.
    for (const Cas &c :
         {Cas{"KIRRA_OBJ_CC.obj", 264, 489}, Cas{"KIRRA_DXF_3DFACE.dxf", 264, 489}}) {
        const QString chemin = Reference(c.nom);
        // Skipping leaves the whole test, not just this turn of the loop: without the OBJ, the DXF
        // is not tried either.
        if (chemin.isEmpty())
            GTEST_SKIP() << "fichiers de référence absents";
        const ScanFace lu = LectureScan(chemin);
        EXPECT_EQ(lu.points.size(), c.points) << c.nom;
        EXPECT_EQ(lu.triangles.size(), c.triangles) << c.nom;
    }
}
