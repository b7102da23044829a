/*
 * Writes a scene as OBJ text and the MTL text that goes with it. EcritFace and EcritLignes send
 * their geometry through one EcritureObj, which converts and numbers the vertices and remembers
 * the colours used. Mtl then defines a material for each remembered colour, so it has to run after
 * both.
 */
#include "rapports/SceneObj.h"

#include "rapports/GroupesLignes3D.h"
#include "rapports/RepereExport3D.h"

#include <QLocale>

#include <set>

namespace talvex
{

namespace
{

QByteArray Nombre(double v)
{
    // The shortest digits that read back as the same double, so large site coordinates lose
    // nothing.
    return QByteArray::number(v, 'g', QLocale::FloatingPointShortest);
}

QByteArray NomMateriau(Couleur c)
{
    // Two hex digits a channel keep the names distinct: 255, 128, 0 gives cff8000. The usemtl and
    // newmtl lines both take their name from here and so agree.
    const Rvb rvb = RvbDe(c);
    return QStringLiteral("c%1%2%3")
        .arg(rvb.r, 2, 16, QLatin1Char('0'))
        .arg(rvb.v, 2, 16, QLatin1Char('0'))
        .arg(rvb.b, 2, 16, QLatin1Char('0'))
        .toLatin1();
}

class EcritureObj
{
public:
    explicit EcritureObj(const Georeference &g) : g_(g) {}

    // The vertex's number, counted from 1 through the file.
    int sommet(Vecteur3 p)
    {
        const Vecteur3 v = g_.definie ? VersSiteYHaut(g_, p) : VersYHaut(p);
        texte_ += "v " + Nombre(v.x) + ' ' + Nombre(v.y) + ' ' + Nombre(v.z) + '\n';
        return ++sommets_;
    }
    void groupe(const QString &nom, Couleur c)
    {
        texte_ += "o " + nom.toUtf8() + "\nusemtl " + NomMateriau(c) + '\n';
        couleurs_.insert(c);
    }
    void ligne(const QByteArray &ligne) { texte_ += ligne + '\n'; }

    QByteArray texte() const { return texte_; }
    const std::set<Couleur> &couleurs() const { return couleurs_; }

private:
    // Held by reference: the georeference must outlive the writer, as the scene's does in
    // SceneEnObj.
    const Georeference &g_;
    QByteArray texte_;
    int sommets_ = 0;
    std::set<Couleur> couleurs_;
};

void EcritFace(EcritureObj &e, const Scene3D &scene)
{
    // The bands are collected first so that each colour is named once, at the price of one pass
    // over the triangles per band.
    std::set<Couleur> bandes;
    for (const Triangle3D &t : scene.triangles)
        bandes.insert(t.couleur);
    for (const Couleur c : bandes) {
        e.groupe(QStringLiteral("Face"), c);
        for (const Triangle3D &t : scene.triangles)
            if (t.couleur == c) {
                // sommet writes the vertex line as it numbers it, so the three come before the
                // face that uses them. The first triangle reads f 1 2 3, the next f 4 5 6.
                const int a = e.sommet(t.a);
                const int b = e.sommet(t.b);
                const int d = e.sommet(t.c);
                e.ligne("f " + QByteArray::number(a) + ' ' + QByteArray::number(b) + ' ' +
                        QByteArray::number(d));
            }
    }
}

void EcritLignes(EcritureObj &e, const Scene3D &scene)
{
    for (const GroupeLignes3D &g : GroupesLignes3D(scene)) {
        e.groupe(g.nom, g.couleur);
        for (const auto &[a, b] : g.segments) {
            const int u = e.sommet(a);
            const int v = e.sommet(b);
            e.ligne("l " + QByteArray::number(u) + ' ' + QByteArray::number(v));
        }
    }
}

QByteArray Mtl(const std::set<Couleur> &couleurs)
{
    QByteArray mtl = "# Talvex\n";
    for (const Couleur c : couleurs) {
        const Rvb rvb = RvbDe(c);
        // The channels are only scaled to 0-1 and keep their screen values, unlike in the glTF
        // export, which makes them linear.
        mtl += "newmtl " + NomMateriau(c) + "\nKd " + Nombre(rvb.r / 255.0) + ' ' +
               Nombre(rvb.v / 255.0) + ' ' + Nombre(rvb.b / 255.0) + "\nd 1\nillum 1\n";
    }
    return mtl;
}

} // namespace

SceneObj SceneEnObj(const Scene3D &scene, const QString &nomMtl)
{
    EcritureObj e(scene.georeference);
    e.ligne(scene.georeference.definie ? "# Talvex : est, altitude, -nord (m)"
                                       : "# Talvex : X, Z, -Y du relevé (m)");
    e.ligne("mtllib " + nomMtl.toUtf8());
    EcritFace(e, scene);
    EcritLignes(e, scene);
    return {e.texte(), Mtl(e.couleurs())};
}

} // namespace talvex
