/*
 * Writes a drilling plan as a text DXF drawing: face triangles coloured by burden, holes, charges,
 * drilled paths and hole numbers. TexteDxf passes one Dxf buffer through the header, the tables,
 * an empty blocks section and the entities, then closes it with the end marker. The functions
 * append to that buffer as they go, so the order of the calls is the order of the file. The text
 * is encoded once, when it is complete.
 */
#include "rapports/DessinDxf.h"

#include "format/Windows1252.h"
#include "geometry/Boite.h"
#include "rapports/NombreMachine.h"

#include <QStringList>

#include <cmath>

namespace talvex
{

namespace
{

constexpr int Decimales = 3;
constexpr double HauteurTexte = 0.5; // m

// AutoCAD's colour numbers.
constexpr int Rouge = 1;
constexpr int Vert = 3;
constexpr int Bleu = 5;
constexpr int Magenta = 6;
constexpr int Blanc = 7; // black on a white background
constexpr int Argent = 9;
constexpr int Orange = 30;

// Layer names, used both where Tables declares the layers and where Entites assigns them; a new
// one must also be added to the list in Tables.
const QString Face = QStringLiteral("FACE");
const QString Trous = QStringLiteral("TROUS");
const QString Charges = QStringLiteral("CHARGES");
const QString Forages = QStringLiteral("FORAGES");
const QString Textes = QStringLiteral("TEXTES");

int CouleurFace(double distance, const LimitesBande &limites)
{
    // An infinite distance is not sorted into a band: the triangle gets the same colour as its
    // layer.
    if (std::isinf(distance))
        return Argent;
    switch (Bande(distance, limites)) {
    case BandeBanquette::Faible:
        return Rouge;
    case BandeBanquette::Conforme:
        return Vert;
    case BandeBanquette::Forte:
        return Bleu;
    // Leaves the switch for the magenta below, which sets these triangles apart from the three
    // bands and from the infinite distance.
    case BandeBanquette::NonCalculable:
        break;
    }
    return Magenta;
}

// The drawing's extents: every hole and face point (a plan always has a hole).
Boite EtendueDuPlan(const PlanForation &plan)
{
    Boite e;
    for (const TrouForation &t : plan.trous) {
        e.ajoute(t.tete);
        e.ajoute(t.pied);
        for (Vecteur3 p : t.forage)
            e.ajoute(p);
    }
    for (const FaceForation &f : plan.faces)
        for (Vecteur3 p : {f.a, f.b, f.c})
            e.ajoute(p);
    return e;
}

// Group codes right-aligned on three characters, as AutoCAD writes them.
class Dxf
{
public:
    void paire(int code, const QString &valeur)
    {
        // The code and its value each take a line: code 8 with FACE gives "  8", then "FACE". The
        // value is substituted last, so a percent sign followed by a digit inside it stays as it
        // is.
        texte_ += QStringLiteral("%1\r\n%2\r\n").arg(code, 3).arg(valeur);
    }
    void paire(int code, int valeur) { paire(code, QString::number(valeur)); }
    void nombre(int code, double valeur) { paire(code, NombreMachine(valeur, Decimales)); }
    // The point's coordinates under codes base, base + 10, base + 20.
    void point(int base, Vecteur3 p)
    {
        nombre(base, p.x);
        nombre(base + 10, p.y);
        nombre(base + 20, p.z);
    }
    void debutSection(const char *nom)
    {
        paire(0, QStringLiteral("SECTION"));
        paire(2, QString::fromLatin1(nom));
    }
    void finSection() { paire(0, QStringLiteral("ENDSEC")); }

    // The encoding must agree with the code page ANSI_1252 that Entete declares, or accented
    // letters would be misread.
    QByteArray octets() const { return VersWindows1252(texte_); }

private:
    QString texte_;
};

void Entete(Dxf &d, const PlanForation &plan)
{
    // Code 999 marks a comment in DXF, so the georeference travels with the drawing without being
    // drawn.
    d.paire(999, TexteGeoreference(plan.georeference));
    d.debutSection("HEADER");
    d.paire(9, QStringLiteral("$ACADVER"));
    // This format level accepts entities without handles or subclass markers, and none are written
    // here.
    d.paire(1, QStringLiteral("AC1009"));
    d.paire(9, QStringLiteral("$DWGCODEPAGE"));
    d.paire(3, QStringLiteral("ANSI_1252"));
    const Boite e = EtendueDuPlan(plan);
    d.paire(9, QStringLiteral("$EXTMIN"));
    d.point(10, e.bas);
    d.paire(9, QStringLiteral("$EXTMAX"));
    d.point(10, e.haut);
    d.finSection();
}

void Tables(Dxf &d)
{
    d.debutSection("TABLES");
    d.paire(0, QStringLiteral("TABLE"));
    // The line type is declared first because each layer below refers to it by name.
    d.paire(2, QStringLiteral("LTYPE"));
    d.paire(70, 1);
    d.paire(0, QStringLiteral("LTYPE"));
    d.paire(2, QStringLiteral("CONTINUOUS"));
    d.paire(70, 0);
    d.paire(3, QStringLiteral("Solid line"));
    d.paire(72, 65);
    d.paire(73, 0);
    d.nombre(40, 0);
    d.paire(0, QStringLiteral("ENDTAB"));

    const std::pair<QString, int> calques[] = {
        {QStringLiteral("0"), Blanc}, {Face, Argent}, {Trous, Blanc}, {Charges, Orange},
        {Forages, Magenta},           {Textes, Blanc}};
    d.paire(0, QStringLiteral("TABLE"));
    d.paire(2, QStringLiteral("LAYER"));
    // The count comes from the array, so it stays right when a layer is added.
    d.paire(70, static_cast<int>(std::size(calques)));
    for (const auto &[nom, couleur] : calques) {
        d.paire(0, QStringLiteral("LAYER"));
        d.paire(2, nom);
        d.paire(70, 0);
        d.paire(62, couleur);
        d.paire(6, QStringLiteral("CONTINUOUS"));
    }
    d.paire(0, QStringLiteral("ENDTAB"));

    d.paire(0, QStringLiteral("TABLE"));
    d.paire(2, QStringLiteral("STYLE"));
    d.paire(70, 1);
    d.paire(0, QStringLiteral("STYLE"));
    d.paire(2, QStringLiteral("STANDARD"));
    d.paire(70, 0);
    // A height of 0 leaves the style's height free, so each text gives its own under code 40.
    d.nombre(40, 0);
    d.nombre(41, 1);
    d.nombre(50, 0);
    d.paire(71, 0);
    d.nombre(42, HauteurTexte);
    d.paire(3, QStringLiteral("txt"));
    d.paire(4, QString());
    d.paire(0, QStringLiteral("ENDTAB"));
    d.finSection();
}

void Polyligne(Dxf &d, const QString &calque, const std::vector<Vecteur3> &points)
{
    // A single point makes no line. A hole with no charge or drilled path to show therefore adds
    // nothing here, rather than an empty polyline.
    if (points.size() < 2)
        return;
    d.paire(0, QStringLiteral("POLYLINE"));
    d.paire(8, calque);
    // Announces that vertices follow; the reader takes them up to SEQEND, which must therefore
    // close the list.
    d.paire(66, 1);
    d.point(10, {});
    d.paire(70, 8); // 3-D polyline
    for (Vecteur3 p : points) {
        d.paire(0, QStringLiteral("VERTEX"));
        d.paire(8, calque);
        d.point(10, p);
        d.paire(70, 32); // vertex of a 3-D polyline
    }
    d.paire(0, QStringLiteral("SEQEND"));
    d.paire(8, calque);
}

void Entites(Dxf &d, const PlanForation &plan)
{
    d.debutSection("ENTITIES");
    for (const FaceForation &f : plan.faces) {
        d.paire(0, QStringLiteral("3DFACE"));
        d.paire(8, Face);
        // A colour on the entity overrides that of its layer, so triangles of one layer can show
        // different bands.
        d.paire(62, CouleurFace(f.distance, plan.bande));
        // Each corner has its own base code: the first uses 10, 20 and 30, the second 11, 21 and
        // 31, and so on.
        d.point(10, f.a);
        d.point(11, f.b);
        d.point(12, f.c);
        d.point(13, f.c); // a triangle repeats its third corner
    }
    for (const TrouForation &t : plan.trous) {
        // The straight line from head to bottom, the charge and the drilled path lie on separate
        // layers, so each can be hidden alone. They carry no colour of their own and take their
        // layer's.
        Polyligne(d, Trous, {t.tete, t.pied});
        Polyligne(d, Charges, t.charge);
        Polyligne(d, Forages, t.forage);
        d.paire(0, QStringLiteral("TEXT"));
        d.paire(8, Textes);
        // The number is anchored at the hole's head, at the head's own height.
        d.point(10, t.tete);
        d.nombre(40, HauteurTexte);
        d.paire(1, QString::number(t.numeroTrou));
    }
    d.finSection();
}

} // namespace

QByteArray TexteDxf(const PlanForation &plan)
{
    Dxf d;
    Entete(d, plan);
    Tables(d);
    // No block is defined, but the section keeps its usual place between tables and entities.
    d.debutSection("BLOCKS");
    d.finSection();
    Entites(d, plan);
    // The end marker stands outside any section and must come last.
    d.paire(0, QStringLiteral("EOF"));
    return d.octets();
}

} // namespace talvex
