/*
 * Writes a drill plan as IREDES XML through a stream writer. One writer object serves one call and
 * appends the general head, the plan's names, the holes and the trailer to the same byte array, in
 * that order. Two small helpers place a text element in either the general or the drill-rig
 * namespace.
 */
#include "rapports/PlanIredes.h"

#include "rapports/NombreMachine.h"

#include <QXmlStreamWriter>

namespace talvex
{

namespace
{

const QString EspaceForeuse = QStringLiteral("http://www.iredes.org/xml/DrillRig");
const QString EspaceIredes = QStringLiteral("http://www.iredes.org/xml");
const QString Version = QStringLiteral("V 1.0");
constexpr int DecimalesPoint = 3; // millimetres

class Ecriture
{
public:
    Ecriture(QByteArray &sortie, const EnteteIredes &entete) : xml_(&sortie), entete_(entete)
    {
        xml_.setAutoFormatting(true);
        xml_.setAutoFormattingIndent(2);
    }

    void plan(const PlanForation &plan)
    {
        xml_.writeStartDocument();
        // Both namespaces are declared before the root starts, so that the declarations land on
        // the root: drill-rig elements then carry no prefix, and the general ones carry IR.
        xml_.writeDefaultNamespace(EspaceForeuse);
        xml_.writeNamespace(EspaceIredes, QStringLiteral("IR"));
        xml_.writeStartElement(EspaceForeuse, QStringLiteral("DRPPlan"));
        // Attributes must follow the root's start at once, since the stream writer cannot add them
        // after a child element.
        for (const char *attribut :
             {"IRVersion", "IRDownwCompat", "DRPPlanVersion", "DRPPlanDownwCompat"})
            xml_.writeAttribute(QString::fromLatin1(attribut), Version);
        xml_.writeStartElement(EspaceIredes, QStringLiteral("GenHead"));
        ir("FileCreateDate", date());
        ir("IRversion", Version);
        xml_.writeEndElement();
        noms(plan);
        trous(plan);
        xml_.writeStartElement(EspaceIredes, QStringLiteral("GenTrailer"));
        ir("FileCloseDate", date());
        xml_.writeEndElement();
        // Closes the root, DRPPlan; the call before it closed the trailer.
        xml_.writeEndElement();
        xml_.writeEndDocument();
    }

private:
    // The head and the trailer both take the date of the header, to the second, rather than
    // reading the clock.
    QString date() const { return entete_.date.toString(Qt::ISODate); }

    void ir(const char *nom, const QString &texte)
    {
        xml_.writeTextElement(EspaceIredes, QString::fromLatin1(nom), texte);
    }
    void element(const char *nom, const QString &texte)
    {
        xml_.writeTextElement(EspaceForeuse, QString::fromLatin1(nom), texte);
    }

    void noms(const PlanForation &plan)
    {
        const QString releve = plan.nomReleve.isEmpty() ? QStringLiteral("Relevé") : plan.nomReleve;
        // For a survey named "tir", front 2 gives the id "tir-F2", and a plan of every front gives
        // "tir-tous".
        ir("PlanId", plan.front ? QStringLiteral("%1-F%2").arg(releve).arg(*plan.front)
                                : QStringLiteral("%1-tous").arg(releve));
        ir("PlanName", plan.front ? QStringLiteral("%1, front %2").arg(releve).arg(*plan.front)
                                  : QStringLiteral("%1, tous les fronts").arg(releve));
        ir("Comment", TexteGeoreference(plan.georeference));
        // As the survey file names an empty site or bench.
        ir("Project", plan.chantier.isEmpty() ? QStringLiteral("Chantier") : plan.chantier);
        ir("WorkOrder", plan.palier.isEmpty() ? QStringLiteral("Palier") : plan.palier);
    }

    void point(const char *nom, Vecteur3 p)
    {
        xml_.writeStartElement(EspaceForeuse, QString::fromLatin1(nom));
        // nordEnX swaps the two horizontal values only: easting 100 and northing 200 give PointX
        // 200.000 and PointY 100.000, with PointZ unchanged.
        ir("PointX", NombreMachine(entete_.nordEnX ? p.y : p.x, DecimalesPoint));
        ir("PointY", NombreMachine(entete_.nordEnX ? p.x : p.y, DecimalesPoint));
        ir("PointZ", NombreMachine(p.z, DecimalesPoint));
        xml_.writeEndElement();
    }

    void trous(const PlanForation &plan)
    {
        xml_.writeStartElement(EspaceForeuse, QStringLiteral("DrillPlan"));
        // The count comes ahead of the holes and from the same list, so the loop must write one
        // Hole for each entry, skipping none.
        element("NumberOfHoles", QString::number(plan.trous.size()));
        int id = 0;
        for (const TrouForation &t : plan.trous) {
            xml_.writeStartElement(EspaceForeuse, QStringLiteral("Hole"));
            // Ids run from 1 in plan order across all the fronts; the front and hole numbers
            // appear in HoleName instead.
            element("HoleId", QString::number(++id));
            element("HoleName", t.nom());
            point("StartPoint", t.tete);
            point("EndPoint", t.pied);
            element("TypeOfHole", QStringLiteral("Production"));
            // Without a diameter the element is left out, rather than written as zero.
            if (plan.diametre)
                element("DrillBitDia", NombreMachineCourt(*plan.diametre));
            xml_.writeEndElement();
        }
        xml_.writeEndElement();
    }

    QXmlStreamWriter xml_;
    const EnteteIredes &entete_;
};

} // namespace

QByteArray TexteIredes(const PlanForation &plan, const EnteteIredes &entete)
{
    QByteArray sortie;
    // The writer keeps a pointer to `sortie` and a reference to `entete`. As a temporary it is
    // destroyed at the end of this statement, before `sortie` is returned.
    Ecriture(sortie, entete).plan(plan);
    return sortie;
}

} // namespace talvex
