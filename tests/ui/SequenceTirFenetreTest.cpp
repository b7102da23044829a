#include "FenetreEssai.h"

#include "PdfLu.h"
#include "ui/TFSequenceTir.h"

#include <QFile>
#include <QTableWidget>

namespace talvex
{
namespace
{

class SequenceTirFenetre : public FenetreEssai
{
protected:
    // Front 1: three vertical holes 12 m drilled, 4 m apart; front 2: one.
    void ouvreSequence()
    {
        ouvre(ecrit(ReleveEssai({{1, 1}, {1, 2}, {1, 3}, {2, 4}})));
        dialogs.pris();
        action("Sequencedetir1")->trigger();
        sequence = fenetre->findChild<TFSequenceTir *>(QStringLiteral("FSequenceTir"));
        ASSERT_NE(sequence, nullptr);
        table = sequence->findChild<QTableWidget *>(QStringLiteral("TableSequence"));
    }

    QLineEdit *champ(const char *nom) const
    {
        return sequence->findChild<QLineEdit *>(QString::fromLatin1(nom));
    }
    QString texte(const char *nom) const
    {
        return sequence->findChild<QLabel *>(QString::fromLatin1(nom))->text();
    }
    QStringList colonne(int c) const
    {
        QStringList cellules;
        for (int rang = 0; rang < table->rowCount(); ++rang)
            cellules << table->item(rang, c)->text();
        return cellules;
    }
    bool retardsDessines()
    {
        return paintBox()->image().lignes().contains(QStringLiteral("PenColor 800080"));
    }

    TFSequenceTir *sequence = nullptr;
    QTableWidget *table = nullptr;
};

// The fields are the blast's parameters: decks, delays and rows change the table, a choice is
// typed as its text, and a refused value is told with its range.
TEST_F(SequenceTirFenetre, ChampsTableEtChargeParRetard)
{
    ouvreSequence();
    EXPECT_TRUE(sequence->isVisible());
    EXPECT_EQ(texte("LabelFront"), QStringLiteral("Front 1"));
    EXPECT_EQ(colonne(8), QStringList({"0", "25", "50"}));
    EXPECT_TRUE(texte("LabelChargeParRetard").startsWith(QStringLiteral("Charge par retard : ")));

    tape(champ("EdtChargesParTrou"), QStringLiteral("2"));
    tape(champ("EdtRetardCharges"), QStringLiteral("10"));
    EXPECT_EQ(colonne(8), QStringList({"0", "10", "25", "35", "50", "60"}));
    EXPECT_EQ(colonne(4), QStringList({"1", "2", "1", "2", "1", "2"}));

    tape(champ("EdtBanquetteRangees"), QStringLiteral("3"));
    tape(champ("EdtMaille"), QStringLiteral("carree"));
    tape(champ("EdtRangees"), QStringLiteral("2"));
    EXPECT_EQ(dialogs.pris(), QStringList());
    ASSERT_EQ(table->rowCount(), 12);
    EXPECT_EQ(colonne(3).mid(6, 2), QStringList({"F1-R2-T1", "F1-R2-T1"}));
    // Row 2 fires 42 ms after the front row.
    EXPECT_EQ(colonne(8).mid(6, 2), QStringList({"42", "52"}));
    action("Annuler1")->trigger();
    EXPECT_EQ(table->rowCount(), 6);

    tape(champ("EdtMaille"), QStringLiteral("losange"));
    EXPECT_EQ(dialogs.pris(),
              QStringList{"error: Maille : 'losange' n'est pas l'un de « quinconce », « carree »"});
    EXPECT_EQ(champ("EdtMaille")->text(), QStringLiteral("carree"));

    const QString pdf = dossier.filePath(QStringLiteral("sequence.pdf"));
    dialogs.pdfs.push_back(pdf);
    sequence->findChild<QPushButton *>(QStringLiteral("BtnImprimerSequence"))->click();
    EXPECT_EQ(dialogs.pris(), QStringList{"print"});
    EXPECT_NE(essai::LitPdf(pdf).mot(QStringLiteral("Séquence")), nullptr);
}

// The top view draws the firing times and order while the window is shown, and the front as
// before once it is hidden.
TEST_F(SequenceTirFenetre, VueDeDessusAvecLesRetards)
{
    ouvreSequence();
    action("Vuededessus1")->trigger();
    EXPECT_TRUE(retardsDessines());
    // Hole 2's time 5 px right of and 4 px below its head at (350, 162).
    EXPECT_TRUE(paintBox()->image().lignes().contains(QStringLiteral("TextOut 355 166 \"25\"")))
        << paintBox()->image().lignes().join(QLatin1Char('\n')).toStdString();
    sequence->hide();
    EXPECT_FALSE(retardsDessines());
}

// The per-hole times beside the survey come with it, are said so and mark their rows; a file
// that cannot be used is told and left aside.
TEST_F(SequenceTirFenetre, RetardsParTrouAvecLeReleve)
{
    const auto retards = [this](const QByteArray &texte) {
        QFile f(dossier.filePath(QStringLiteral("essai.sequence.csv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texte);
    };
    retards("front;rangée;position;retard_ms\n1;1;3;7\n");
    const QString releve = ecrit(ReleveEssai({{1, 1}, {1, 2}, {1, 3}}));
    ouvre(releve);
    const QString vus = dialogs.pris().join(QLatin1Char('|'));
    EXPECT_TRUE(vus.contains(QStringLiteral("Retards chargés avec le relevé : « ")))
        << vus.toStdString();
    action("Sequencedetir1")->trigger();
    sequence = fenetre->findChild<TFSequenceTir *>(QStringLiteral("FSequenceTir"));
    table = sequence->findChild<QTableWidget *>(QStringLiteral("TableSequence"));
    EXPECT_EQ(colonne(8), QStringList({"0", "25", "7 *"}));

    action("Fermer1")->trigger();
    dialogs.pris();
    retards("1;1;x;7\n");
    ouvre(releve);
    const QString refus = dialogs.pris().join(QLatin1Char('|'));
    EXPECT_TRUE(refus.contains(QStringLiteral("n'ont pas été chargés. Fichier de séquence, "
                                              "ligne 1 : position « x »")))
        << refus.toStdString();
    EXPECT_EQ(colonne(8), QStringList({"0", "25", "50"}));
}

} // namespace
} // namespace talvex
