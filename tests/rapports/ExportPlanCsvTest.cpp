/*
 * Writes a loading plan of two holes to a CSV file and compares every byte, then checks that a
 * missing folder raises ErreurConversion. One hole is charged normally; the other is shorter than
 * its stemming, so its row shows the empty fields and the alert.
 */
#include "rapports/ExportPlanCsv.h"
#include "format/ErreurConversion.h"
#include "geometry/GeometrieTrou.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

using namespace talvex;

namespace
{

// A vertical face at X = 10 from Z = 10 down to 0; a vertical hole `banquette` behind it,
// its head at Z = 10.
void Trou(TReleve &r, int index, double banquette, double longueur)
{
    // The loop below puts six points on the face, every 2 m: k = 1 gives Z = 10 and k = 6 gives Z
    // = 0.
    TProfil &p = r.ProfilTrous[index];
    p.NumeroFront = 1;
    p.NumeroTrou = index;
    p.LongueurForee = longueur;
    p.Espacement = 4;
    p.TeteTrou = {10 + banquette, 0, 10};
    for (int k = 1; k <= 6; ++k)
        p.PointsFront[k] = {10, 0, 12.0 - 2 * k};
    CalculPointTrou(0, p);
}

} // namespace

TEST(ExportPlanCsv, FichierEnFrancais)
{
    auto releve = std::make_unique<TReleve>();
    Trou(*releve, 1, 3, 12);
    // Drilled 1.5 m for 2.5 m of stemming: the charged length is written as 0, not -1, and the
    // columns from the minimum burden on stay empty.
    Trou(*releve, 2, 3, 1.5);
    ParametresCharge p = ParametresParDefaut(115, 1.2);
    p.bourrage = 2.5;
    p.seuil = 2.5;
    const PlanChargement plan = CalculPlanChargement(ContexteTir(*releve), p);
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("plan.csv"));
    ExportPlanCsv(nom, plan, FormatSettings::francais());
    QFile fichier(nom);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    // For the first hole, 12 - 2.5 = 9.5 m charged at 12.46 kg/m is 118.4 kg. The volume is burden
    // by spacing by face height, 3 * 4 * 10 = 120, not the 12 m drilled, and 118.4 / 120 = 0.987
    // kg/m³. The second counts 3 * 4 * 1.5 = 18.
    EXPECT_EQ(fichier.readAll(),
              QByteArray("\xEF\xBB\xBF"
                         "Front;Trou;Longueur for\xC3\xA9"
                         "e (m);Bourrage (m);Longueur charg\xC3\xA9"
                         "e (m);Charge par m\xC3\xA8tre (kg/m);Charge (kg);Volume (m\xC2\xB3);"
                         "Consommation (kg/m\xC2\xB3);Consommation (kg/t);Banquette min. (m);"
                         "SDoB (m/kg^1/3);Port\xC3\xA9"
                         "e SDoB (m);Projection front (m);Crat\xC3\xA8re (m);Rifling (m);"
                         "Distance de s\xC3\xA9"
                         "curit\xC3\xA9 (m);Alertes\r\n"
                         "1;1;12,00;2,50;9,50;12,46;118,4;120,0;0,987;0,380;3,00;1,266;163,8;"
                         "113,5;182,3;0,0;364,6;\r\n"
                         "1;2;1,50;2,50;0,00;12,46;0,0;18,0;0,000;0,000;;;;;;;;Charge nulle\r\n"));

    // A file that cannot be written is told, and nothing else is left behind.
    EXPECT_THROW(ExportPlanCsv(dossier.filePath(QStringLiteral("absent/plan.csv")), plan,
                               FormatSettings::francais()),
                 ErreurConversion);
}
