// The burden-check and charging-plan windows: whole tables on a 1366-pixel screen, heads
// with their units.

#include "FenetreEssai.h"

#include "files/TexteControle.h"
#include "ui/TFControleBanquettes.h"
#include "ui/TFPlanChargement.h"
#include "ui/TableLignes.h"

#include <QHeaderView>
#include <QTableWidget>

namespace talvex
{
namespace
{

const QSize Ecran1366(1366, 768);

class TablesEntieres : public FenetreEssai
{
protected:
    // Front 1: holes 5 m and 2 m behind the crest and one in front of it, whose rows carry
    // alerts; front 2: one hole 5 m behind.
    void SetUp() override
    {
        TReleve r = ReleveEssai({{1, 1}, {1, 2}, {1, 3}, {2, 4}});
        r.ProfilTrous[2].TeteTrou.X = 22;
        r.ProfilTrous[3].TeteTrou.X = 19.5;
        ouvre(ecrit(r));
        dialogs.pris();
        action("Controledesbanquettes1")->trigger();
        action("Plandechargement1")->trigger();
        for (const char *nom : {"FControleBanquettes", "FPlanChargement"}) {
            auto *w = fenetre->findChild<QWidget *>(QString::fromLatin1(nom));
            ASSERT_NE(w, nullptr) << nom;
            fenetres.push_back({w, w->findChild<QTableWidget *>()});
        }
    }

    static QStringList titres(const QTableWidget *table)
    {
        QStringList t;
        for (int c = 0; c < table->columnCount(); ++c)
            t << table->horizontalHeaderItem(c)->text();
        return t;
    }

    // Every column shows whole, and every row.
    static void entiere(const QTableWidget *table)
    {
        EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
        EXPECT_LE(table->verticalHeader()->length(), table->viewport()->height());
    }

    struct Fenetre {
        QWidget *fenetre;
        QTableWidget *table;
    };
    std::vector<Fenetre> fenetres;
};

// The window's heads give their units under their names; the file and the command line
// keep theirs on one line, as they were.
TEST_F(TablesEntieres, LesTitresPortentLeursUnites)
{
    EXPECT_EQ(titres(fenetres[0].table),
              QStringList({"Front", "Trou", "Banquette moyenne\n(m)", "Banquette minimale\n(m)",
                           "Profondeur du minimum\n(m)", "Banquette au pied\n(m)",
                           "Banquette min. 3D\n(m)", "Profondeur 3D\n(m)", "Foré", "État",
                           "Écart au scan médian\n(m)", "Écart au scan max.\n(m)"}));
    // The columns against the scan wait for one.
    EXPECT_TRUE(fenetres[0].table->isColumnHidden(10));
    EXPECT_TRUE(fenetres[0].table->isColumnHidden(11));
    EXPECT_EQ(TitresControle().value(2), QStringLiteral("Banquette moyenne"));
    EXPECT_EQ(
        titres(fenetres[1].table),
        QStringList({"Trou", "Longueur forée\n(m)", "Bourrage\n(m)", "Longueur chargée\n(m)",
                     "Charge\n(kg)", "Consommation\n(kg/m³)", "Banquette min.\n(m)",
                     "SDoB\n(m/kg^1/3)", "Portée SDoB\n(m)", "Projection front\n(m)",
                     "Cratère\n(m)", "Rifling\n(m)", "Distance de sécurité\n(m)", "Alertes"}));
}

// On a 1366 x 768 screen both windows show their whole tables, however small they were
// left, and grow as the rows do; never past the screen, where the table scrolls instead.
TEST_F(TablesEntieres, EntieresA1366EtGrandissantAvecLeContenu)
{
    // A short stemming: the hole out of the rock carries three alerts.
    session().document().modifieParametre(&ParametresTir::bourrage, 0.5);
    for (const Fenetre &f : fenetres) {
        SCOPED_TRACE(f.fenetre->objectName().toStdString());
        choisit(combo("CBoxFront"), QStringLiteral("2"));
        ASSERT_EQ(f.table->rowCount(), 1);
        f.fenetre->resize(300, 150);
        AgranditPourTable(f.fenetre, f.table, Ecran1366);
        QCoreApplication::processEvents();
        entiere(f.table);
        EXPECT_LE(f.fenetre->frameGeometry().width(), Ecran1366.width());
        const QSize uneLigne = f.fenetre->size();

        choisit(combo("CBoxFront"), QStringLiteral("1"));
        ASSERT_EQ(f.table->rowCount(), 3);
        AgranditPourTable(f.fenetre, f.table, Ecran1366);
        QCoreApplication::processEvents();
        entiere(f.table);
        EXPECT_GE(f.fenetre->height(), uneLigne.height());
        EXPECT_GE(f.fenetre->width(), uneLigne.width());
        // The plan's three lines of alerts cannot fit where one row did.
        EXPECT_TRUE(f.table->objectName() != QStringLiteral("TablePlan") ||
                    f.fenetre->height() > uneLigne.height());
        EXPECT_LE(f.fenetre->frameGeometry().width(), Ecran1366.width());

        f.fenetre->resize(300, 150);
        AgranditPourTable(f.fenetre, f.table, QSize(500, 220));
        const QSize moindre = f.fenetre->minimumSizeHint();
        EXPECT_LE(f.fenetre->width(), std::max(500, moindre.width()));
        EXPECT_LE(f.fenetre->height(), std::max(220, moindre.height()));
    }
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

TEST(TitresTable, LUniteSousLeNom)
{
    EXPECT_EQ(TitreAvecUnite(QStringLiteral("Banquette"), QStringLiteral("m")),
              QStringLiteral("Banquette\n(m)"));
    EXPECT_EQ(TitreAvecUnite(QStringLiteral("Foré"), QString()), QStringLiteral("Foré"));
    EXPECT_EQ(TitreSurDeuxLignes(QStringLiteral("Charge par mètre (kg/m)")),
              QStringLiteral("Charge par mètre\n(kg/m)"));
    EXPECT_EQ(TitreSurDeuxLignes(QStringLiteral("Alertes")), QStringLiteral("Alertes"));
}

} // namespace
} // namespace talvex
