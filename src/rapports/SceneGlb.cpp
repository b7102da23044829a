/*
 * Packs a scene into the bytes of a binary glTF container. AjouteFace and AjouteLignes turn
 * triangles and line groups into plain vertex lists; Construction appends their floats to one
 * buffer and describes them in JSON arrays. Entries refer to one another by index, so accesseur
 * and materiau return the index that primitive then stores. glb has to come last: it serialises
 * what has been gathered so far, then pads, measures and writes the chunks.
 */
#include "rapports/SceneGlb.h"

#include "rapports/GroupesLignes3D.h"
#include "rapports/RepereExport3D.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <algorithm>
#include <limits>

namespace talvex
{

namespace
{

constexpr quint32 MagieGltf = 0x46546C67;   // "glTF"
constexpr quint32 BlocJson = 0x4E4F534A;    // "JSON"
constexpr quint32 BlocBinaire = 0x004E4942; // "BIN\0"
constexpr int Flottant = 5126;
constexpr int TamponSommets = 34962;
constexpr int ModeLignes = 1;
constexpr int ModeTriangles = 4;

// Little-endian on any machine, as the format requires: 0x46546C67 goes out as the bytes 67 6C 54
// 46, which read glTF.
void AjouteEntier(QByteArray &octets, quint32 valeur)
{
    const quint32 le = qToLittleEndian(valeur);
    octets.append(reinterpret_cast<const char *>(&le), sizeof le);
}

// The binary buffer and the JSON describing its pieces, built side by side.
class Construction
{
public:
    // A VEC3 float accessor over `valeurs` (three a vertex); positions carry their bounds.
    int accesseur(const std::vector<Vecteur3> &valeurs, bool position)
    {
        // Taken before anything is appended, so it is the offset of this list's view. A vertex
        // adds 12 bytes, so the offsets stay multiples of 4, the alignment glTF asks of floats.
        const auto debut = static_cast<qsizetype>(binaire_.size());
        float bas[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                        std::numeric_limits<float>::max()};
        // The bounds start inverted so that the first vertex replaces both. An empty list would
        // leave them so, which is why the callers skip empty geometry.
        float haut[3] = {-bas[0], -bas[1], -bas[2]};
        for (const Vecteur3 v : valeurs) {
            const float xyz[3] = {static_cast<float>(v.x), static_cast<float>(v.y),
                                  static_cast<float>(v.z)};
            for (int k = 0; k < 3; ++k) {
                const float le = qToLittleEndian(xyz[k]);
                binaire_.append(reinterpret_cast<const char *>(&le), sizeof le);
                // The bounds are taken from the rounded floats, not from the doubles: glTF wants
                // min and max to match the values stored in the buffer.
                bas[k] = std::min(bas[k], xyz[k]);
                haut[k] = std::max(haut[k], xyz[k]);
            }
        }
        vues_.append(QJsonObject{{QStringLiteral("buffer"), 0},
                                 {QStringLiteral("byteOffset"), debut},
                                 {QStringLiteral("byteLength"), binaire_.size() - debut},
                                 {QStringLiteral("target"), TamponSommets}});
        // The view was appended just above, so the last index is its own: one view an accessor.
        QJsonObject a{{QStringLiteral("bufferView"), vues_.size() - 1},
                      {QStringLiteral("componentType"), Flottant},
                      {QStringLiteral("count"), static_cast<qint64>(valeurs.size())},
                      {QStringLiteral("type"), QStringLiteral("VEC3")}};
        if (position) {
            a.insert(QStringLiteral("min"), QJsonArray{bas[0], bas[1], bas[2]});
            a.insert(QStringLiteral("max"), QJsonArray{haut[0], haut[1], haut[2]});
        }
        accesseurs_.append(a);
        return static_cast<int>(accesseurs_.size() - 1);
    }

    int materiau(const QString &nom, Couleur couleur, bool double_face)
    {
        // glTF defines the base colour factor in linear light, hence the conversion of each
        // channel; the alpha of 1 is opaque.
        const Rvb c = RvbDe(couleur);
        materiaux_.append(QJsonObject{
            {QStringLiteral("name"), nom},
            {QStringLiteral("doubleSided"), double_face},
            {QStringLiteral("pbrMetallicRoughness"),
             QJsonObject{
                 {QStringLiteral("baseColorFactor"),
                  QJsonArray{CanalLineaire(c.r), CanalLineaire(c.v), CanalLineaire(c.b), 1}},
                 {QStringLiteral("metallicFactor"), 0},
                 {QStringLiteral("roughnessFactor"), 1}}}});
        return static_cast<int>(materiaux_.size() - 1);
    }

    void primitive(QJsonObject attributs, int mode, int materiau)
    {
        primitives_.append(QJsonObject{{QStringLiteral("attributes"), attributs},
                                       {QStringLiteral("mode"), mode},
                                       {QStringLiteral("material"), materiau}});
    }

    QByteArray glb(const Georeference &g) const;

private:
    QJsonObject json(const Georeference &g) const;

    // The byte offsets in vues_ and the indices already handed out point into this buffer and the
    // arrays below, so entries may be appended but not removed or reordered.
    QByteArray binaire_;
    QJsonArray vues_;
    QJsonArray accesseurs_;
    QJsonArray materiaux_;
    QJsonArray primitives_;
};

QJsonObject Construction::json(const Georeference &g) const
{
    QJsonObject noeud{{QStringLiteral("name"), QStringLiteral("Front")}};
    // An empty scene keeps its node but gives it no mesh, since index 0 would refer to an array
    // that json leaves out.
    if (!primitives_.isEmpty())
        noeud.insert(QStringLiteral("mesh"), 0);
    // The vertices stay local and the matrix carries the large offsets in double precision:
    // written as a float, a northing of 6,800,000 m could only move in steps of 0.5 m.
    if (g.definie) {
        QJsonArray matrice;
        for (const double v : MatriceSite(g))
            matrice.append(v);
        noeud.insert(QStringLiteral("matrix"), matrice);
    }
    QJsonObject racine{{QStringLiteral("asset"),
                        QJsonObject{{QStringLiteral("version"), QStringLiteral("2.0")},
                                    {QStringLiteral("generator"), QStringLiteral("Talvex")}}},
                       {QStringLiteral("scene"), 0},
                       {QStringLiteral("scenes"),
                        QJsonArray{QJsonObject{{QStringLiteral("nodes"), QJsonArray{0}}}}},
                       {QStringLiteral("nodes"), QJsonArray{noeud}}};
    // glTF allows no empty arrays, so without primitives the mesh, material and buffer entries are
    // left out altogether.
    if (primitives_.isEmpty())
        return racine;
    racine.insert(QStringLiteral("meshes"),
                  QJsonArray{QJsonObject{{QStringLiteral("primitives"), primitives_}}});
    racine.insert(QStringLiteral("materials"), materiaux_);
    racine.insert(QStringLiteral("accessors"), accesseurs_);
    racine.insert(QStringLiteral("bufferViews"), vues_);
    // This is the length before padding; the binary chunk in glb may be up to 3 bytes longer,
    // which the format accepts.
    racine.insert(QStringLiteral("buffers"),
                  QJsonArray{QJsonObject{{QStringLiteral("byteLength"), binaire_.size()}}});
    return racine;
}

// Header, JSON chunk padded with spaces, binary chunk padded with zeros, each to 4 bytes.
QByteArray Construction::glb(const Georeference &g) const
{
    QByteArray texte = QJsonDocument(json(g)).toJson(QJsonDocument::Compact);
    // The outer modulo turns a padding of 4 into 0: 10 bytes get 2 more, 12 get none. Spaces keep
    // the JSON valid.
    texte.append((4 - texte.size() % 4) % 4, ' ');
    // Padding a copy leaves binaire_ as json described it.
    QByteArray binaire = binaire_;
    binaire.append((4 - binaire.size() % 4) % 4, '\0');
    QByteArray glb;
    AjouteEntier(glb, MagieGltf);
    AjouteEntier(glb, 2);
    // 12 bytes of file header, then 8 of header before each chunk. A JSON of 200 bytes and 72
    // bytes of vertices give 12 + 8 + 200 + 8 + 72 = 300. The paddings must already be in, as the
    // lengths count them.
    const qsizetype longueur = 12 + 8 + texte.size() + (binaire.isEmpty() ? 0 : 8 + binaire.size());
    AjouteEntier(glb, static_cast<quint32>(longueur));
    AjouteEntier(glb, static_cast<quint32>(texte.size()));
    AjouteEntier(glb, BlocJson);
    glb.append(texte);
    if (!binaire.isEmpty()) {
        AjouteEntier(glb, static_cast<quint32>(binaire.size()));
        AjouteEntier(glb, BlocBinaire);
        glb.append(binaire);
    }
    return glb;
}

void AjouteFace(Construction &c, const Scene3D &scene)
{
    if (scene.triangles.empty())
        return;
    std::vector<Vecteur3> positions;
    std::vector<Vecteur3> couleurs;
    for (const Triangle3D &t : scene.triangles) {
        const Rvb rvb = RvbDe(t.couleur);
        const Vecteur3 lineaire{CanalLineaire(rvb.r), CanalLineaire(rvb.v), CanalLineaire(rvb.b)};
        // Corners are not shared between triangles: there is no index list, and neighbours of
        // different bands each keep their own colour, without a blend across the edge. Both lists
        // grow together, as glTF wants equal counts within a primitive.
        for (const Vecteur3 v : {t.a, t.b, t.c}) {
            positions.push_back(VersYHaut(v));
            couleurs.push_back(lineaire);
        }
    }
    const int position = c.accesseur(positions, true);
    const int couleur = c.accesseur(couleurs, false);
    // Viewers multiply the vertex colour by the material's base colour, so a white material leaves
    // the band colours as they are.
    c.primitive({{QStringLiteral("POSITION"), position}, {QStringLiteral("COLOR_0"), couleur}},
                ModeTriangles, c.materiau(QStringLiteral("Face"), clWhite, true));
}

void AjouteLignes(Construction &c, const Scene3D &scene)
{
    for (const GroupeLignes3D &g : GroupesLignes3D(scene)) {
        std::vector<Vecteur3> positions;
        // ModeLignes reads the vertices two by two, so each segment gives both its ends, even
        // where it continues the one before.
        for (const auto &[a, b] : g.segments) {
            positions.push_back(VersYHaut(a));
            positions.push_back(VersYHaut(b));
        }
        if (positions.empty())
            continue;
        // The two calls may be evaluated in either order: they append to separate arrays, so the
        // indices come out the same.
        c.primitive({{QStringLiteral("POSITION"), c.accesseur(positions, true)}}, ModeLignes,
                    c.materiau(g.nom, g.couleur, false));
    }
}

} // namespace

QByteArray SceneGlb(const Scene3D &scene)
{
    Construction c;
    AjouteFace(c, scene);
    AjouteLignes(c, scene);
    return c.glb(scene.georeference);
}

} // namespace talvex
