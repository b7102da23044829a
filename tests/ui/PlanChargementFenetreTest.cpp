/*
 * Checks the loading plan window by driving it as a user would. The fixture writes a survey of two
 * fronts, opens it in the main window, triggers the menu action and keeps pointers to the plan and
 * its table. The tests then type into fields of either window and read back the table, the labels,
 * the CSV file and the printed PDF. Answers and file names are queued in `dialogs` before the
 * action that asks for them, and taking its log empties it, so a check sees only what came since
 * the last one.
 */
#include "FenetreEssai.h"

#include "PdfLu.h"
#include "session/MessagesPrincipale.h"
#include "ui/TFPlanChargement.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace talvex
{
namespace
{

// Text colours of a table row: black without an alert, red with one.
const QColor Noir(Qt::black);
const QColor Rouge(Qt::red);

class PlanChargementFenetre : public FenetreEssai
{
protected:
    // Front 1: holes 5 m and 2 m behind the crest and one in front of it; front 2: 5 m.
    void ouvrePlan()
    {
        TReleve r = ReleveEssai({{1, 1}, {1, 2}, {1, 3}, {2, 4}});
        // The crest lies at X = 20: 22 puts hole 2 at 2 m behind it, 19.5 puts hole 3 half a metre
        // in front. `ProfilTrous` counts from 1, so the index here is also the hole number.
        r.ProfilTrous[2].TeteTrou.X = 22;
        r.ProfilTrous[3].TeteTrou.X = 19.5;
        ouvre(ecrit(r));
        // Drops what opening logged, so that the tests' exact comparisons start from an empty log.
        dialogs.pris();
        montrePlan();
    }

    // Looks the window up afresh at each call, since a test may have deleted the one `plan` and
    // `table` pointed to.
    void montrePlan()
    {
        action("Plandechargement1")->trigger();
        plan = fenetre->findChild<TFPlanChargement *>(QStringLiteral("FPlanChargement"));
        ASSERT_NE(plan, nullptr);
        table = plan->findChild<QTableWidget *>(QStringLiteral("TablePlan"));
    }

    QLineEdit *champ(const char *nom) const
    {
        return plan->findChild<QLineEdit *>(QString::fromLatin1(nom));
    }
    QString texte(const char *nom) const
    {
        return plan->findChild<QLabel *>(QString::fromLatin1(nom))->text();
    }

    // The cells of one column, top to bottom, found by its title.
    QStringList colonne(const QString &titre) const
    {
        int c = 0;
        // Titles may be broken over two lines, so a newline counts as a space; `text()` returns a
        // copy and the header itself is untouched. The title must exist: without a match `c` ends
        // at `columnCount()`, where `item()` has no cell to give.
        while (c < table->columnCount() && table->horizontalHeaderItem(c)->text().replace(
                                               QLatin1Char('\n'), QLatin1Char(' ')) != titre)
            ++c;
        QStringList cellules;
        for (int rang = 0; rang < table->rowCount(); ++rang)
            cellules << table->item(rang, c)->text();
        return cellules;
    }
    // One colour per row, read from its first cell.
    QList<QColor> couleurs() const
    {
        QList<QColor> c;
        for (int rang = 0; rang < table->rowCount(); ++rang)
            c << table->item(rang, 0)->foreground().color();
        return c;
    }

    // Both are borrowed: the plan is a child of the main window and the table a child of the plan,
    // so they go with their parents.
    TFPlanChargement *plan = nullptr;
    QTableWidget *table = nullptr;
};

TEST_F(PlanChargementFenetre, LignesDuFrontChoisiEtRafraichissement)
{
    ouvrePlan();
    EXPECT_TRUE(plan->isVisible());
    // Not modal, because the main window has to stay usable while the plan follows it, as the
    // edits further down need.
    EXPECT_FALSE(plan->isModal());
    EXPECT_EQ(plan->windowTitle(), QStringLiteral("Plan de chargement"));
    EXPECT_EQ(champ("EdtDiametre")->text(), QStringLiteral("115"));
    EXPECT_EQ(champ("EdtDensite")->text(), QStringLiteral("1,2"));
    EXPECT_EQ(champ("EdtBourrage")->text(), QString());

    // A stemming typed with a point; the threshold stays at 25 diameters, 2.875 m.
    tape(champ("EdtBourrage"), QStringLiteral("2.5"));
    EXPECT_EQ(texte("LabelFront"), QStringLiteral("Front 1"));
    EXPECT_EQ(colonne(QStringLiteral("Trou")), QStringList({"1", "2", "3"}));
    // 12 m drilled less 2.5 m of stemming leaves 9.5 m charged.
    EXPECT_EQ(colonne(QStringLiteral("Longueur chargée (m)")),
              QStringList({"9,50", "9,50", "9,50"}));
    EXPECT_EQ(colonne(QStringLiteral("Alertes")),
              QStringList({"", "Banquette faible", "Trou hors du massif"}));
    // Holes 2 and 3 are red for different reasons: 2 m is under the 2.875 m threshold, and hole 3
    // has no burden at all.
    EXPECT_EQ(couleurs(), QList<QColor>({Noir, Rouge, Rouge}));
    // Three holes of 118.4 kg each make 355.2 kg.
    EXPECT_TRUE(texte("LabelTotaux").startsWith(QStringLiteral("Charge totale : 355,2 kg")));
    EXPECT_TRUE(texte("LabelTotaux")
                    .endsWith(QStringLiteral("Distance de sécurité : non bornée (trou hors du "
                                             "massif)")));

    // Another front, an edit of its hole and the edit undone.
    choisit(combo("CBoxFront"), QStringLiteral("2"));
    EXPECT_EQ(texte("LabelFront"), QStringLiteral("Front 2"));
    EXPECT_EQ(colonne(QStringLiteral("Trou")), QStringList{"4"});
    choisit(combo("CBoxProfil"), QStringLiteral("4"));
    tape(edit("EdtLongueurForation"), QStringLiteral("10"));
    EXPECT_EQ(colonne(QStringLiteral("Longueur forée (m)")), QStringList{"10,00"});
    // The edit was made in the main window, and its undo must reach the open plan too, without
    // reopening it.
    action("Annuler1")->trigger();
    EXPECT_EQ(colonne(QStringLiteral("Longueur forée (m)")), QStringList{"12,00"});
    EXPECT_EQ(couleurs(), QList<QColor>({Noir}));
    // Hole 4 stands 5 m behind the crest, so the distance is a number again, unlike on front 1
    // where hole 3 leaves it unbounded.
    EXPECT_TRUE(texte("LabelTotaux").endsWith(QStringLiteral("Distance de sécurité : 365 m")))
        << texte("LabelTotaux").toStdString();

    // The stemming is kept with the survey: closing asks.
    dialogs.questions.push_back(Reponse::Non);
    action("Fermer1")->trigger();
    // The plan window outlives the survey and empties itself instead of keeping rows of a closed
    // file.
    EXPECT_EQ(texte("LabelFront"), QStringLiteral("Aucun front"));
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(dialogs.pris(), QStringList{"question: " + MessagesPrincipale::Q2});
}

// Inputs outlive the plan window, and a refused one changes neither the field nor the table.
TEST_F(PlanChargementFenetre, ChampsRetenusEtRefuses)
{
    ouvrePlan();
    tape(champ("EdtDiametre"), QStringLiteral("89"));
    tape(champ("EdtDensite"), QStringLiteral("0.85"));
    // A bad value is told and leaves the plan on the inputs in force.
    const QStringList charges = colonne(QStringLiteral("Charge (kg)"));
    tape(champ("EdtK"), QStringLiteral("x"));
    EXPECT_EQ(dialogs.pris(), QStringList{"error: Constante k : 'x' n'est pas une valeur en "
                                          "virgule flottante correcte"});
    EXPECT_EQ(champ("EdtK")->text(), QString()); // given back the value held
    EXPECT_EQ(colonne(QStringLiteral("Charge (kg)")), charges);
    tape(champ("EdtK"), QStringLiteral("27"));

    // The next run shows them again.
    delete plan;
    // `plan` and `table` dangle after the delete until this call finds the new window's.
    montrePlan();
    EXPECT_EQ(champ("EdtDiametre")->text(), QStringLiteral("89"));
    EXPECT_EQ(champ("EdtDensite")->text(), QStringLiteral("0,85"));
    EXPECT_EQ(colonne(QStringLiteral("Charge (kg)")), charges);
    EXPECT_EQ(dialogs.pris(), QStringList());
}

// The export and the print both start from the plan's own buttons, with front 2 chosen.
TEST_F(PlanChargementFenetre, ExportCsvEtImpression)
{
    ouvrePlan();
    tape(champ("EdtBourrage"), QStringLiteral("2,5"));
    choisit(combo("CBoxFront"), QStringLiteral("2"));
    const QString csv = dossier.filePath(QStringLiteral("plan.csv"));
    dialogs.fichiers.push_back(csv);
    plan->findChild<QPushButton *>(QStringLiteral("BtnExporterCsv"))->click();
    EXPECT_EQ(dialogs.pris(), QStringList{"save"});
    QFile fichier(csv);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QList<QByteArray> lignes = fichier.readAll().split('\n');
    // The header, the single hole of front 2, and the empty piece after the final newline.
    ASSERT_EQ(lignes.size(), 3);
    // The literal is cut after the byte order mark and after the accented letter because a `\x`
    // escape takes in every hex digit that follows: the F of "Front" and the e of "e (m)" would be
    // swallowed.
    EXPECT_TRUE(lignes[0].startsWith("\xEF\xBB\xBF"
                                     "Front;Trou;Longueur for\xC3\xA9"
                                     "e (m);Bourrage (m);"));
    // A 115 mm hole at density 1.2 holds π/4 × 0.115² × 1200 = 12.46 kg per metre, and 9.50 m of
    // it gives 118.4 kg.
    EXPECT_TRUE(lignes[1].startsWith("2;4;12,00;2,50;9,50;12,46;118,4;")) << lignes[1].data();
    // Splitting on the newline leaves the carriage return, which shows that lines end in CR LF.
    EXPECT_TRUE(lignes[1].endsWith(";\r"));
    EXPECT_TRUE(lignes[2].isEmpty());
    // Hidden files are counted as well, so a temporary file left behind by the export would fail
    // here.
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 2); // rel, csv

    const QString pdf = dossier.filePath(QStringLiteral("plan.pdf"));
    dialogs.pdfs.push_back(pdf);
    plan->findChild<QPushButton *>(QStringLiteral("BtnImprimerPlan"))->click();
    EXPECT_EQ(dialogs.pris(), QStringList{"print"});
    const essai::PdfLu lu = essai::LitPdf(pdf);
    EXPECT_NE(lu.mot(QStringLiteral("Plan")), nullptr);
    EXPECT_NE(lu.mot(QStringLiteral("tir")), nullptr);
}

// The vibration figures under the totals follow the fields of the site law: with K and beta
// the estimate "loi de site", without one of them none, the charge per delay either way.
TEST_F(PlanChargementFenetre, EstimationDesVibrations)
{
    ouvrePlan();
    tape(champ("EdtBourrage"), QStringLiteral("2,5"));
    // Each hole of front 1 takes 118.4 kg.
    EXPECT_EQ(texte("LabelVibration"),
              QStringLiteral("Charge instantanée : 118,4 kg (1 trou(s) par retard)    "
                             "Distance réduite : sans distance de l'ouvrage    "
                             "Vitesse particulaire : non estimée (constantes K et β non "
                             "renseignées)"));
    for (const auto &[nom, valeur] :
         {std::pair{"EdtLoiK", "1140"}, std::pair{"EdtLoiBeta", "1.6"},
          std::pair{"EdtDistanceOuvrage", "300"}, std::pair{"EdtTrousParRetard", "2"},
          std::pair{"EdtVitesseLimite", "10"}})
        tape(champ(nom), QString::fromLatin1(valeur));
    EXPECT_EQ(dialogs.pris(), QStringList());
    const QStringList vibration = texte("LabelVibration").split(QStringLiteral("    "));
    // The limit speed adds the fourth part; the text before it was typed had three.
    ASSERT_EQ(vibration.size(), 4);
    // Two holes per delay double the charge: 2 × 118.4 = 236.8 kg.
    EXPECT_EQ(vibration[0], QStringLiteral("Charge instantanée : 236,8 kg (2 trou(s) par retard)"));
    EXPECT_TRUE(
        vibration[2].startsWith(QStringLiteral("Vitesse particulaire estimée (loi de site) : ")));
    EXPECT_TRUE(vibration[3].startsWith(
        QStringLiteral("Distance où la vitesse atteint 10 mm/s (loi de site) : ")));

    tape(champ("EdtLoiBeta"), QString());
    EXPECT_FALSE(texte("LabelVibration").contains(QStringLiteral("loi de site")));
    // The plan's fields share the main window's undo, so this brings back the beta just cleared,
    // and the estimate with it.
    action("Annuler1")->trigger();
    EXPECT_TRUE(texte("LabelVibration").contains(QStringLiteral("(loi de site)")));
    // A fraction of a hole is refused with the parameter's range.
    tape(champ("EdtTrousParRetard"), QStringLiteral("1,5"));
    EXPECT_EQ(dialogs.pris(),
              QStringList{"error: Trous par retard : '1,5' doit être un nombre entier de 1 à "
                          "1000"});
}

} // namespace
} // namespace talvex
