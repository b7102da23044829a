#include "FenetreEssai.h"

#include "session/MessagesPrincipale.h"
#include "ui/TFControleBanquettes.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace talvex
{
namespace
{

// The status, the table's last column.
constexpr int ColonneEtat = 9;

class ControleBanquettes : public FenetreEssai
{
protected:
    // Vertical holes facing a face from X = 20 (crest) to 18 (toe): the nearest point is
    // the crest, so the minimum is the head's distance to it. Front 1: 5 m, 2 m, in front
    // of the crest; front 2: 5 m.
    void ouvre4Trous()
    {
        TReleve r = ReleveEssai({{1, 1}, {1, 2}, {1, 3}, {2, 4}});
        r.ProfilTrous[2].TeteTrou.X = 22;
        r.ProfilTrous[3].TeteTrou.X = 19.5;
        ouvre(ecrit(r));
        dialogs.pris();
        tape(edit("EdtBanquettePrevue"), QStringLiteral("3.5"));
        // Charged from the head: the minimum is the head's distance.
        session().document().modifieParametre(&ParametresTir::bourrage, 0.0);
        action("Controledesbanquettes1")->trigger();
        controle =
            fenetre->findChild<TFControleBanquettes *>(QStringLiteral("FControleBanquettes"));
        ASSERT_NE(controle, nullptr);
    }

    QString cellule(int rang, int colonne) const
    {
        return controle->TableControle->item(rang, colonne)->text();
    }
    QColor couleur(int rang) const
    {
        return controle->TableControle->item(rang, ColonneEtat)->foreground().color();
    }
    QStringList etats() const
    {
        QStringList e;
        for (int rang = 0; rang < controle->TableControle->rowCount(); ++rang)
            e << cellule(rang, ColonneEtat);
        return e;
    }

    TFControleBanquettes *controle = nullptr;
};

const QColor Vert(0, 0x80, 0);
const QColor Rouge(0xFF, 0, 0);

TEST_F(ControleBanquettes, LignesCouleursEtEtatsDuFrontChoisi)
{
    ouvre4Trous();
    EXPECT_TRUE(controle->isVisible());
    EXPECT_FALSE(controle->isModal());
    EXPECT_EQ(controle->windowTitle(), QStringLiteral("Contrôle des banquettes"));
    // Unset, the threshold is the lower bound of the profile view's green band.
    EXPECT_EQ(controle->EdtSeuil->text(), QString());
    EXPECT_EQ(controle->EdtSeuil->placeholderText(), QStringLiteral("3 (défaut)"));
    EXPECT_EQ(controle->LabelFront->text(), QStringLiteral("Front 1"));
    ASSERT_EQ(controle->TableControle->rowCount(), 3);
    EXPECT_EQ(etats(), QStringList({"Conforme", "Banquette faible", "Trou hors du massif"}));
    EXPECT_EQ(QStringList({cellule(0, 1), cellule(0, 3), cellule(0, 4)}),
              QStringList({"1", "5,00", "0,00"}));
    EXPECT_EQ(cellule(1, 3), QStringLiteral("2,00"));
    EXPECT_EQ(cellule(2, 3), QStringLiteral("0,00"));
    EXPECT_EQ(couleur(0), Vert);
    EXPECT_EQ(couleur(1), Rouge);
    EXPECT_EQ(couleur(2), Rouge);

    // The front selector moves the window to front 2; a threshold typed with a point.
    choisit(combo("CBoxFront"), QStringLiteral("2"));
    EXPECT_EQ(etats(), QStringList({"Conforme"}));
    tape(controle->EdtSeuil, QStringLiteral("5.5"));
    EXPECT_EQ(etats(), QStringList({"Banquette faible"}));
    EXPECT_EQ(couleur(0), Rouge);
    tape(controle->EdtSeuil, QStringLiteral("cinq"));
    EXPECT_EQ(dialogs.pris(),
              QStringList({"error: Banquette minimale admise (m) : 'cinq' n'est pas une valeur en "
                           "virgule flottante correcte"}));
    EXPECT_EQ(etats(), QStringList({"Banquette faible"}));
}

TEST_F(ControleBanquettes, SuitLesModificationsDuReleve)
{
    ouvre4Trous();
    // Hole 2 shown and its setback raised by 2 m: its head moves away from the face.
    session().ChoisitProfil(1, 2, dialogs);
    tape(edit("EdtRecul"), QStringLiteral("5"));
    EXPECT_EQ(cellule(1, 3), QStringLiteral("4,00"));
    EXPECT_EQ(etats(), QStringList({"Conforme", "Conforme", "Trou hors du massif"}));
    // Below a stemming, hole 3 still stands in front of the face.
    tape(controle->EdtBourrage, QStringLiteral("0,5"));
    EXPECT_EQ(etats()[2], QStringLiteral("Trou hors du massif"));

    dialogs.questions.push_back(Reponse::Non);
    action("Fermer1")->trigger();
    EXPECT_EQ(controle->TableControle->rowCount(), 0);
    EXPECT_EQ(controle->LabelFront->text(), QStringLiteral("Aucun front"));
}

// Showing a profile leaves its drilled length as the survey holds it; the check gives the
// same rows before and after.
TEST_F(ControleBanquettes, MemesLignesAvantEtApresAvoirVuLesProfils)
{
    TReleve r = ReleveEssai({{1, 1}, {1, 2}, {1, 3}});
    r.ProfilTrous[2].LongueurForee = 0;
    r.ProfilTrous[3].LongueurForee = 0;
    r.ProfilTrous[3].TeteTrou.X = 22;
    ouvre(ecrit(r));
    tape(edit("EdtBanquettePrevue"), QStringLiteral("3.5"));
    action("Controledesbanquettes1")->trigger();
    controle = fenetre->findChild<TFControleBanquettes *>(QStringLiteral("FControleBanquettes"));
    ASSERT_NE(controle, nullptr);
    const auto lignes = [this] {
        QStringList cellules;
        for (int rang = 0; rang < controle->TableControle->rowCount(); ++rang)
            for (int colonne = 0; colonne < controle->TableControle->columnCount(); ++colonne)
                cellules << cellule(rang, colonne);
        return cellules;
    };
    const QStringList avant = lignes();
    EXPECT_EQ(etats(), QStringList({"Conforme", "Conforme", "Banquette faible"}));

    session().ChoisitProfil(1, 2, dialogs);
    session().ChoisitProfil(1, 3, dialogs);
    ASSERT_EQ(session().document().Releve()->ProfilTrous[3].LongueurForee, 0);
    tape(controle->EdtSeuil, controle->EdtSeuil->text());
    EXPECT_EQ(lignes(), avant);
}

TEST_F(ControleBanquettes, DoubleClicMontreLeProfil)
{
    ouvre4Trous();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(controle));
    QTableWidget *table = controle->TableControle;
    const QPoint centre = table->visualItemRect(table->item(2, 0)).center();
    // A double click as the platform delivers it: a click, then the second press.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, centre);
    EXPECT_EQ(session().presentation().IndexProfilCourant(), 3);
    EXPECT_EQ(combo("CBoxProfil")->currentText(), QStringLiteral("3"));
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

TEST_F(ControleBanquettes, ExportCsvDeToutLeReleve)
{
    ouvre4Trous();
    const QString nom = dossier.filePath(QStringLiteral("controle.csv"));
    dialogs.fichiers.push_back(nom);
    controle->BtnExporterCsv->click();
    EXPECT_EQ(dialogs.pris(), QStringList({"save"}));
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lignes = f.readAll().split('\n');
    ASSERT_EQ(lignes.size(), 6); // header, four holes, nothing after the last line end
    EXPECT_TRUE(lignes[0].startsWith("\xEF\xBB\xBF"
                                     "Front;Trou;"));
    EXPECT_TRUE(lignes[4].startsWith("2;4;")) << lignes[4].toStdString();

    dialogs.fichiers.push_back(QString()); // cancelled: nothing written, no message
    controle->BtnExporterCsv->click();
    EXPECT_EQ(dialogs.pris(), QStringList({"save"}));

    dialogs.questions.push_back(Reponse::Non);
    action("Fermer1")->trigger();
    dialogs.pris();
    controle->BtnExporterCsv->click();
    EXPECT_EQ(dialogs.pris(), QStringList({"message: " + MessagesPrincipale::M4}));
}

} // namespace
} // namespace talvex
