#pragma once

// Small scans written the way other programs write them, for the readers' tests: a planar
// patch of a face in site coordinates and its writers in every format read.
#include "geometry/ScanFace.h"

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <vector>

namespace essai
{

using talvex::TriangleScan;
using talvex::Vecteur3;

// A 5 cm grid of 6 x 4 points on an inclined plane, two triangles a cell.
struct Patch {
    std::vector<Vecteur3> points;
    std::vector<TriangleScan> triangles;
    int colonnes = 6;
};

inline Patch PatchPlan(Vecteur3 origine)
{
    Patch p;
    const int lignes = 4;
    for (int j = 0; j < lignes; ++j)
        for (int i = 0; i < p.colonnes; ++i) {
            const double x = 0.05 * i, y = 0.05 * j;
            p.points.push_back({origine.x + x, origine.y + y, origine.z + 0.3 * x - 0.2 * y});
        }
    for (int j = 0; j + 1 < lignes; ++j)
        for (int i = 0; i + 1 < p.colonnes; ++i) {
            const auto s = static_cast<std::uint32_t>(j * p.colonnes + i);
            const auto c = static_cast<std::uint32_t>(p.colonnes);
            p.triangles.push_back({s, s + 1, s + c + 1});
            p.triangles.push_back({s, s + c + 1, s + c});
        }
    return p;
}

template <typename T> void Ajoute(QByteArray &octets, T v, bool gros = false)
{
    char brut[sizeof(T)];
    if (gros)
        qToBigEndian(v, brut);
    else
        qToLittleEndian(v, brut);
    octets.append(brut, sizeof brut);
}

inline QByteArray Nombre(double v)
{
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.17g", v);
    return texte;
}

enum class Codage { Ascii, PetitBoutiste, GrosBoutiste };

// Vertices with a colour between y and z, so that the reader must skip by sizes; each pair of
// triangles of a cell as one quadrilateral, so that it must fan it.
inline QByteArray Ply(const Patch &p, Codage codage, bool doubles)
{
    const char *noms[] = {"ascii", "binary_little_endian", "binary_big_endian"};
    const char *type = doubles ? "double" : "float";
    QByteArray o = QByteArray("ply\nformat ") + noms[int(codage)] + " 1.0\ncomment essai\n";
    o += "element vertex " + QByteArray::number(p.points.size()) + "\n";
    o += QByteArray("property ") + type + " x\nproperty " + type + " y\n";
    o += QByteArray("property uchar red\nproperty ") + type + " z\n";
    o += "element face " + QByteArray::number(p.triangles.size() / 2) + "\n";
    o += "property list uchar int vertex_indices\nproperty int drapeau\nend_header\n";
    const bool gros = codage == Codage::GrosBoutiste;
    for (const Vecteur3 &v : p.points) {
        if (codage == Codage::Ascii) {
            o += Nombre(v.x) + " " + Nombre(v.y) + " 7 " + Nombre(v.z) + "\n";
            continue;
        }
        const auto coordonnee = [&](double c) {
            if (doubles)
                Ajoute(o, c, gros);
            else
                Ajoute(o, float(c), gros);
        };
        coordonnee(v.x);
        coordonnee(v.y);
        o += char(7);
        coordonnee(v.z);
    }
    for (size_t t = 0; t < p.triangles.size(); t += 2) {
        const TriangleScan &a = p.triangles[t];
        const qint32 coins[] = {qint32(a.a), qint32(a.b), qint32(a.c),
                                qint32(p.triangles[t + 1].c)};
        if (codage == Codage::Ascii) {
            o += "4 " + QByteArray::number(coins[0]) + " " + QByteArray::number(coins[1]) + " " +
                 QByteArray::number(coins[2]) + " " + QByteArray::number(coins[3]) + " 0\n";
            continue;
        }
        o += char(4);
        for (qint32 c : coins)
            Ajoute(o, c, gros);
        Ajoute(o, qint32(0), gros);
    }
    return o;
}

struct FormatLas {
    int mineure;
    int format;
    int longueur;
};

// Scale 0.001 and the patch's first point, rounded, as offset; no variable-length record.
inline QByteArray Las(const Patch &p, FormatLas f)
{
    const int entete = f.mineure >= 4 ? 375 : f.mineure == 3 ? 235 : 227;
    const Vecteur3 origine{std::round(p.points[0].x), std::round(p.points[0].y), 0};
    const auto n = static_cast<quint32>(p.points.size());
    QByteArray o("LASF");
    o += QByteArray(20, '\0');
    o += char(1);
    o += char(f.mineure);
    o += QByteArray(68, ' ');
    Ajoute(o, quint16(entete));
    Ajoute(o, quint32(entete));
    Ajoute(o, quint32(0));
    o += char(f.format);
    Ajoute(o, quint16(f.longueur));
    Ajoute(o, f.format >= 6 ? quint32(0) : n);
    o += QByteArray(20, '\0');
    for (double echelle : {0.001, 0.001, 0.001})
        Ajoute(o, echelle);
    for (double c : {origine.x, origine.y, origine.z})
        Ajoute(o, c);
    o += QByteArray(48, '\0'); // bounds, which the reader takes from the points
    o += QByteArray(entete - 227, '\0');
    if (f.mineure >= 4)
        qToLittleEndian(quint64(n), o.data() + 247);
    for (const Vecteur3 &v : p.points) {
        for (double c : {v.x - origine.x, v.y - origine.y, v.z - origine.z})
            Ajoute(o, qint32(std::lround(c / 0.001)));
        o += QByteArray(f.longueur - 12, '\0');
    }
    return o;
}

// x, y, z and an intensity column, `separateur` between them and `decimale` in them.
inline QByteArray Texte(const Patch &p, char separateur, char decimale, const QByteArray &entete)
{
    QByteArray o = entete;
    for (const Vecteur3 &v : p.points) {
        for (double c : {v.x, v.y, v.z})
            o += Nombre(c).replace('.', decimale) + separateur;
        o += "12\n";
    }
    return o;
}

// Quadrilaterals in every corner syntax, the last one by negative indices.
inline QByteArray Obj(const Patch &p)
{
    QByteArray o("# essai\nmtllib essai.mtl\n");
    for (const Vecteur3 &v : p.points)
        o += "v " + Nombre(v.x) + " " + Nombre(v.y) + " " + Nombre(v.z) + "\nvn 0 0 1\n";
    const char *formes[] = {"%1", "%1/%1", "%1/%1/%1", "%1//%1"};
    for (size_t t = 0; t < p.triangles.size(); t += 2) {
        const TriangleScan &a = p.triangles[t];
        o += "f";
        int k = 0;
        for (std::uint32_t c : {a.a, a.b, a.c, p.triangles[t + 1].c})
            o += " " + QString::fromLatin1(formes[k++ % 4]).arg(c + 1).toLatin1();
        o += "\n";
    }
    const auto n = static_cast<qint64>(p.points.size());
    o += "f -1 -2 " + QByteArray::number(-n) + "\n";
    return o;
}

// Each cell as one four-cornered 3DFACE but the last, as a triangle whose fourth corner
// repeats its third; group codes indented as CAD programs write them.
inline QByteArray Dxf(const Patch &p)
{
    QByteArray o("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n");
    for (size_t t = 0; t < p.triangles.size(); t += 2) {
        const TriangleScan &a = p.triangles[t];
        const bool dernier = t + 2 == p.triangles.size();
        const std::uint32_t coins[] = {a.a, a.b, a.c, dernier ? a.c : p.triangles[t + 1].c};
        o += "  0\r\n3DFACE\r\n  8\r\nFACE\r\n";
        for (int k = 0; k < 4; ++k) {
            const Vecteur3 &v = p.points[coins[k]];
            for (int axe = 0; axe < 3; ++axe)
                o += QByteArray::number(10 * (axe + 1) + k) + "\r\n" +
                     Nombre(axe == 0   ? v.x
                            : axe == 1 ? v.y
                                       : v.z) +
                     "\r\n";
        }
    }
    return o + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

} // namespace essai
