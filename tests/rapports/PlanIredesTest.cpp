/*
 * Writes drilling plans as IREDES XML with TexteIredes and checks the document's structure,
 * header, names and coordinates. IredesLu reads the bytes back into a flat list of paths and
 * texts, which the tests query by path; Plan builds the same two holes with or without a
 * georeference. The date is passed in as an option, so the output does not depend on the clock.
 */
#include "rapports/PlanIredes.h"

#include "EssaiForation.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>

using namespace talvex;

namespace
{

// Elements are told apart by these addresses and not by the prefix written in the file, which is
// free in XML.
const QString Foreuse = QStringLiteral("http://www.iredes.org/xml/DrillRig");
const QString Iredes = QStringLiteral("http://www.iredes.org/xml");

// The file read back: every element as "prefix:path" (its namespace as IR or none), its text
// when it has one, in document order.
struct IredesLu {
    // A list and not a map: the order is checked, and the same path comes once for each hole.
    std::vector<std::pair<QString, QString>> elements;
    QXmlStreamAttributes racine;
    QString espaceRacine;

    explicit IredesLu(const QByteArray &octets)
    {
        QXmlStreamReader xml(octets);
        // The names of the elements now open, outermost first. Joined, they give paths such as
        // DRPPlan/DrillPlan/Hole/StartPoint/IR:PointX.
        QStringList chemin;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                // Nothing is open yet, so this is the root; its attributes are kept because the
                // versions are written there.
                if (chemin.isEmpty()) {
                    racine = xml.attributes();
                    espaceRacine = xml.namespaceUri().toString();
                }
                const QString espace = xml.namespaceUri().toString();
                EXPECT_TRUE(espace == Foreuse || espace == Iredes) << espace.toStdString();
                chemin << (espace == Iredes ? QStringLiteral("IR:") : QString()) +
                              xml.name().toString();
                elements.emplace_back(chemin.join(QLatin1Char('/')), QString());
            } else if (xml.isCharacters() && !xml.isWhitespace()) {
                // Text goes to the element opened last, which is right for elements that hold only
                // text. The blanks used for indenting are skipped above, or they would overwrite a
                // child's text when its parent goes on.
                elements.back().second = xml.text().toString();
            } else if (xml.isEndElement()) {
                chemin.removeLast();
            }
        }
        // The loop also ends on malformed XML, so the error is looked at afterwards.
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }

    // One text for each element at this path, in document order, so a path inside Hole gives one
    // value per hole.
    QStringList valeurs(const QString &chemin) const
    {
        QStringList v;
        for (const auto &[c, texte] : elements)
            if (c == chemin)
                v << texte;
        return v;
    }
    // A missing element gives an empty string, the same as an element without text.
    QString valeur(const QString &chemin) const { return valeurs(chemin).value(0); }
};

// Without a bearing the station is left out too, so that the plan has no georeference at all.
PlanForation Plan(std::optional<double> gisement)
{
    ParametresTir p;
    p.gisement = gisement;
    p.est = gisement ? std::optional(1000.0) : std::nullopt;
    p.nord = gisement ? std::optional(5000.0) : std::nullopt;
    p.altitude = gisement ? std::optional(200.0) : std::nullopt;
    p.diametre = 89.5;
    return PlanDeForation(ContexteTir(*DeuxTrous(), p), std::nullopt);
}

const QDateTime Date(QDate(2025, 3, 14), QTime(9, 26, 53));

} // namespace

TEST(PlanIredes, StructureEtNombres)
{
    const QByteArray octets = TexteIredes(Plan(237.5), {Date, false});
    EXPECT_TRUE(octets.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    const IredesLu lu(octets);
    EXPECT_EQ(lu.espaceRacine, Foreuse);
    for (const char *attribut :
         {"IRVersion", "IRDownwCompat", "DRPPlanVersion", "DRPPlanDownwCompat"})
        EXPECT_EQ(lu.racine.value(QString::fromLatin1(attribut)), QStringLiteral("V 1.0"))
            << attribut;

    // The head, the names, the holes, the trailer, in this order.
    QStringList premiers;
    // A single slash means a direct child of the root.
    for (const auto &[chemin, texte] : lu.elements)
        if (chemin.count(QLatin1Char('/')) == 1)
            premiers << chemin;
    EXPECT_EQ(premiers,
              QStringList({"DRPPlan/IR:GenHead", "DRPPlan/IR:PlanId", "DRPPlan/IR:PlanName",
                           "DRPPlan/IR:Comment", "DRPPlan/IR:Project", "DRPPlan/IR:WorkOrder",
                           "DRPPlan/DrillPlan", "DRPPlan/IR:GenTrailer"}));
    EXPECT_EQ(lu.valeur("DRPPlan/IR:GenHead/IR:FileCreateDate"),
              QStringLiteral("2025-03-14T09:26:53"));
    EXPECT_EQ(lu.valeur("DRPPlan/IR:GenHead/IR:IRversion"), QStringLiteral("V 1.0"));
    EXPECT_EQ(lu.valeur("DRPPlan/IR:GenTrailer/IR:FileCloseDate"),
              QStringLiteral("2025-03-14T09:26:53"));
    // The name comes from the survey's path, /chantiers/essarts.rel, without folder and extension,
    // followed by the fronts exported.
    EXPECT_EQ(lu.valeur("DRPPlan/IR:PlanName"), QStringLiteral("essarts, tous les fronts"));
    EXPECT_EQ(lu.valeur("DRPPlan/IR:Project"), QStringLiteral("Carrière des Essarts"));
    // An empty bench is named as the survey file names it.
    EXPECT_EQ(lu.valeur("DRPPlan/IR:WorkOrder"), QStringLiteral("Palier"));
    EXPECT_EQ(
        lu.valeur("DRPPlan/IR:Comment"),
        QStringLiteral("Station : E 1000.000, N 5000.000, Z 200.000 ; gisement de l'angle 0 : "
                       "237.5°"));

    const QString trou = QStringLiteral("DRPPlan/DrillPlan/Hole/");
    EXPECT_EQ(lu.valeur("DRPPlan/DrillPlan/NumberOfHoles"), QStringLiteral("2"));
    // The identifiers count the holes from 1 in the plan's order; the survey's own numbers, 3 and
    // 4, are only in the names.
    EXPECT_EQ(lu.valeurs(trou + "HoleId"), QStringList({"1", "2"}));
    EXPECT_EQ(lu.valeurs(trou + "HoleName"), QStringList({"F1-T3", "F2-T4"}));
    // Hand-computed site coordinates of F1-T3 at 237.5 degrees; F2-T4 straight down.
    EXPECT_EQ(lu.valeurs(trou + "StartPoint/IR:PointX"), QStringList({"980.820", "983.881"}));
    EXPECT_EQ(lu.valeurs(trou + "StartPoint/IR:PointY"), QStringList({"5011.495", "5025.302"}));
    EXPECT_EQ(lu.valeurs(trou + "StartPoint/IR:PointZ"), QStringList({"215.000", "212.000"}));
    EXPECT_EQ(lu.valeurs(trou + "EndPoint/IR:PointX"), QStringList({"981.940", "983.881"}));
    EXPECT_EQ(lu.valeurs(trou + "EndPoint/IR:PointY"), QStringList({"5009.737", "5025.302"}));
    EXPECT_EQ(lu.valeurs(trou + "EndPoint/IR:PointZ"), QStringList({"203.182", "202.000"}));
    EXPECT_EQ(lu.valeurs(trou + "DrillBitDia"), QStringList({"89.5", "89.5"}));
    // Each hole must have a type; its value is not compared.
    EXPECT_EQ(lu.valeurs(trou + "TypeOfHole").size(), 2);
}

TEST(PlanIredes, NordEnXEtSansGeoreference)
{
    // With true, north is written in X and east in Y: the two values of the first head change
    // places.
    const IredesLu nordEnX(TexteIredes(Plan(237.5), {Date, true}));
    EXPECT_EQ(nordEnX.valeur("DRPPlan/DrillPlan/Hole/StartPoint/IR:PointX"),
              QStringLiteral("5011.495"));
    EXPECT_EQ(nordEnX.valeur("DRPPlan/DrillPlan/Hole/StartPoint/IR:PointY"),
              QStringLiteral("980.820"));

    const IredesLu sans(TexteIredes(Plan(std::nullopt), {Date, false}));
    EXPECT_EQ(sans.valeur("DRPPlan/IR:Comment"), AvisSansGeoreference());
    // E = -Y, N = X: the survey's frame, angle 0 to the north.
    EXPECT_EQ(sans.valeur("DRPPlan/DrillPlan/Hole/StartPoint/IR:PointX"), QStringLiteral("20.000"));
    EXPECT_EQ(sans.valeur("DRPPlan/DrillPlan/Hole/StartPoint/IR:PointY"), QStringLiteral("10.000"));
}
