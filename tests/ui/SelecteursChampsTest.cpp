#include "FenetreEssai.h"

#include "format/DateTexte.h"
#include "ui/MessagesPrincipale.h"
#include "ui/PaintBoxRetenue.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace talvex
{
namespace
{

QStringList entrees(const QComboBox *combo)
{
    QStringList liste;
    for (int i = 0; i < combo->count(); ++i)
        liste << combo->itemText(i);
    return liste;
}

class SelecteursChamps : public FenetreEssai
{
};

TEST_F(SelecteursChamps, LesListesSuiventLOrdreDesFrontsEtDesProfils)
{
    ouvreEssai({{2, 1}, {2, 2}, {1, 5}, {2, 3}});
    EXPECT_EQ(entrees(fenetre->CBoxFront), QStringList({"2", "1"}));
    EXPECT_EQ(entrees(fenetre->CBoxProfil), QStringList({"1", "2", "3"}));
    EXPECT_EQ(fenetre->CBoxFront->currentText(), "2");
    EXPECT_EQ(fenetre->CBoxProfil->currentText(), "1");

    // Front 1 lists its one hole; the view keeps the profile it showed.
    const QStringList image = fenetre->PaintBoxDonnees->image().lignes();
    choisit(fenetre->CBoxFront, QStringLiteral("1"));
    EXPECT_EQ(entrees(fenetre->CBoxProfil), QStringList({"5"}));
    EXPECT_EQ(fenetre->CBoxProfil->currentText(), "5");
    EXPECT_EQ(fenetre->IndexProfilCourant, 1);
    EXPECT_EQ(fenetre->PaintBoxDonnees->image().lignes(), image);

    choisit(fenetre->CBoxProfil, QStringLiteral("5"));
    EXPECT_EQ(fenetre->IndexProfilCourant, 3);
    EXPECT_NE(fenetre->PaintBoxDonnees->image().lignes(), image);

    // A front without profiles leaves the list empty.
    choisit(fenetre->CBoxFront, QStringLiteral("7"));
    EXPECT_EQ(fenetre->CBoxProfil->count(), 0);
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

TEST_F(SelecteursChamps, UnProfilAbsentOuIlliblEstRefuse)
{
    ouvreEssai({{2, 1}, {2, 2}});
    choisit(fenetre->CBoxProfil, QStringLiteral("9"));
    EXPECT_EQ(dialogs.pris(),
              QStringList({QStringLiteral("message: Le profil sélectionné n''existe pas")}));
    choisit(fenetre->CBoxProfil, QStringLiteral("x"));
    EXPECT_EQ(dialogs.pris(),
              QStringList({QStringLiteral("error: 'x' n'est pas une valeur entière correcte")}));
    EXPECT_EQ(fenetre->IndexProfilCourant, 1);
}

TEST_F(SelecteursChamps, UnSeulProfilDonneUneEntreeParListe)
{
    ouvreEssai({{4, 9}});
    EXPECT_EQ(entrees(fenetre->CBoxFront), QStringList({"4"}));
    EXPECT_EQ(entrees(fenetre->CBoxProfil), QStringList({"9"}));
}

TEST_F(SelecteursChamps, UneDateAvant1900DevientCelleDuJour)
{
    TReleve r = ReleveEssai({{1, 1}});
    r.Date = 0;
    ouvre(ecrit(r));
    EXPECT_EQ(fenetre->EdtDate->text(), DateToStr(DateDuJour(), f));
    EXPECT_EQ(fenetre->EdtChantier->text(), QStringLiteral("Carrière du Nord"));
}

TEST_F(SelecteursChamps, LeReculDeplaceLaTeteLeLongDuProfil)
{
    ouvreEssai();
    tape(fenetre->EdtRecul, QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(courant().TeteTrou.X, 26);
    EXPECT_DOUBLE_EQ(courant().TeteTrou.Y, 0);
    EXPECT_DOUBLE_EQ(courant().Recul, 4);
    EXPECT_DOUBLE_EQ(courant().PointsTrou[1].X, 26);
    EXPECT_EQ(fenetre->EdtRecul->text(), "4,0");
}

TEST_F(SelecteursChamps, LaHauteurDeMireSeRestitue)
{
    ouvreEssai();
    tape(fenetre->EdtHauteurMire, QStringLiteral("1,5"));
    EXPECT_DOUBLE_EQ(courant().TeteTrou.Z, 8.5);
    EXPECT_EQ(fenetre->EdtHfront->text(), "8,5");
    tape(fenetre->EdtHauteurMire, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(courant().TeteTrou.Z, 10);
    EXPECT_DOUBLE_EQ(courant().Hauteurmire, 0);
}

TEST_F(SelecteursChamps, SurforationEtLongueurForeeSeDeduisentLUneDeLAutre)
{
    ouvreEssai();
    tape(fenetre->Edtsurforation, QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(courant().LongueurForee, 11);
    EXPECT_EQ(fenetre->EdtLongueurForation->text(), "11,0");
    EXPECT_EQ(fenetre->Edtsurforation->text(), "1");

    tape(fenetre->EdtLongueurForation, QStringLiteral("13"));
    EXPECT_DOUBLE_EQ(courant().LongueurForee, 13);
    EXPECT_EQ(fenetre->Edtsurforation->text(), "3,0");
    EXPECT_EQ(fenetre->EdtLongueurForation->text(), "13");

    // The face-height field answers Enter as the drilled length does, reading that field.
    fenetre->EdtLongueurForation->setText(QStringLiteral("12"));
    QTest::keyClick(fenetre->EdtHfront, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(courant().LongueurForee, 12);
    EXPECT_EQ(fenetre->Edtsurforation->text(), "2,0");
    EXPECT_EQ(fenetre->EdtBanquette->text(), "6,0");
    EXPECT_EQ(fenetre->EdtSection->text(), "72,0");
    EXPECT_EQ(fenetre->EdtVolume->text(), "240,0");
}

TEST_F(SelecteursChamps, LEspacementRecalculeSectionEtVolumeMemeDepuisLaSection)
{
    ouvreEssai();
    const QString section = fenetre->EdtSection->text();
    tape(fenetre->EdtSection, QStringLiteral("99"));
    EXPECT_EQ(fenetre->EdtSection->text(), section);
    tape(fenetre->EdtEspacement, QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(courant().Espacement, 2);
    EXPECT_EQ(fenetre->EdtSection->text(), "72,0");
    EXPECT_EQ(fenetre->EdtVolume->text(), "120,0");
}

TEST_F(SelecteursChamps, LaBanquettePrevueAccepteLesDeuxSeparateurs)
{
    ouvreEssai();
    for (const char *texte : {"3,5", "3.5"}) {
        fenetre->BanquettePrevue = 0;
        tape(fenetre->EdtBanquettePrevue, QString::fromLatin1(texte));
        EXPECT_DOUBLE_EQ(fenetre->BanquettePrevue, 3.5) << texte;
        EXPECT_EQ(fenetre->EdtBanquettePrevue->text(), "3,50");
    }
    EXPECT_FALSE(fenetre->ReleveEnregistre);
}

TEST_F(SelecteursChamps, UneSaisieIlliblEstSignaleeEtNeChangeRien)
{
    ouvreEssai();
    const TProfil avant = courant();
    struct Cas {
        QLineEdit *champ;
        const char *texte;
        const char *message;
    };
    for (const Cas &c : {
             Cas{fenetre->EdtRecul, "3.5",
                 "'3.5' n'est pas une valeur en virgule flottante correcte"},
             Cas{fenetre->EdtInclinaison, "x", "'x' n'est pas une valeur entière correcte"},
             Cas{fenetre->EdtHauteurMire, "",
                 "'' n'est pas une valeur en virgule flottante correcte"},
             Cas{fenetre->Edtsurforation, "a",
                 "'a' n'est pas une valeur en virgule flottante correcte"},
             Cas{fenetre->EdtLongueurForation, "b",
                 "'b' n'est pas une valeur en virgule flottante correcte"},
             Cas{fenetre->EdtEspacement, "c",
                 "'c' n'est pas une valeur en virgule flottante correcte"},
             Cas{fenetre->EdtDate, "32/01/2020", "'32/01/2020' n'est pas une date correcte"},
         }) {
        tape(c.champ, QString::fromLatin1(c.texte));
        EXPECT_EQ(dialogs.pris(),
                  QStringList({QStringLiteral("error: ") + QString::fromUtf8(c.message)}));
    }
    EXPECT_DOUBLE_EQ(courant().Recul, avant.Recul);
    EXPECT_EQ(courant().Inclinaison, avant.Inclinaison);
    EXPECT_DOUBLE_EQ(courant().TeteTrou.Z, avant.TeteTrou.Z);
    EXPECT_DOUBLE_EQ(courant().LongueurForee, avant.LongueurForee);
    EXPECT_DOUBLE_EQ(courant().Espacement, avant.Espacement);
    EXPECT_EQ(fenetre->Releve->Date, 45000);
}

TEST_F(SelecteursChamps, EnVueDeDessusSeulLEspacementEtLEnteteSontPrisEnCompte)
{
    ouvreEssai();
    fenetre->Vuededessus1->trigger();
    tape(fenetre->EdtHauteurMire, QStringLiteral("2"));
    tape(fenetre->EdtRecul, QStringLiteral("9"));
    EXPECT_DOUBLE_EQ(courant().Hauteurmire, 0);
    EXPECT_DOUBLE_EQ(courant().Recul, 3);
    tape(fenetre->EdtEspacement, QStringLiteral("6"));
    EXPECT_DOUBLE_EQ(courant().Espacement, 6);
    tape(fenetre->EdtPalier, QStringLiteral("P3"));
    EXPECT_EQ(fenetre->Releve->Palier, "P3");
    tape(fenetre->EdtDate, QStringLiteral("02/03/2021"));
    EXPECT_EQ(fenetre->Releve->Date, JourDepuisDate(QDate(2021, 3, 2)));
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

TEST_F(SelecteursChamps, SansReleveChargeLaSaisieEstIgnoree)
{
    ouvreEssai();
    dialogs.reponses.push_back(false);
    fenetre->Fermer1->trigger();
    dialogs.pris();
    ASSERT_TRUE(fenetre->VueProfilActive);
    tape(fenetre->EdtRecul, QStringLiteral("x"));
    tape(fenetre->EdtChantier, QStringLiteral("Ailleurs"));
    tape(fenetre->EdtEspacement, QStringLiteral("5"));
    choisit(fenetre->CBoxProfil, QStringLiteral("1"));
    choisit(fenetre->CBoxFront, QStringLiteral("1"));
    fenetre->BtnAlignementPied->click();
    EXPECT_TRUE(dialogs.pris().isEmpty());
    EXPECT_TRUE(fenetre->Releve->Chantier.isEmpty());
    EXPECT_EQ(fenetre->Releve->ProfilTrous[1].Espacement, 0);
    EXPECT_FALSE(fenetre->ReleveEnregistre);
    EXPECT_TRUE(fenetre->MemoireLibre);
}

TEST_F(SelecteursChamps, LAlignementDuPiedMetLePiedALAplombEtMarqueLeReleveModifie)
{
    TReleve r = ReleveEssai({{1, 1}, {1, 2}});
    r.ProfilTrous[2].PointsFront[3] = {};
    ouvre(ecrit(r));
    dialogs.reponses.push_back(true);
    fenetre->Enregistrer1->trigger();

    fenetre->BtnAlignementPied->click();
    EXPECT_DOUBLE_EQ(courant().PointsFront[3].X, 19);
    EXPECT_DOUBLE_EQ(courant().PointsFront[3].Z, 0);
    EXPECT_FALSE(fenetre->ReleveEnregistre);

    // Two face points: nothing to align, still saved.
    dialogs.reponses.push_back(true);
    fenetre->Enregistrer1->trigger();
    choisit(fenetre->CBoxProfil, QStringLiteral("2"));
    fenetre->BtnAlignementPied->click();
    EXPECT_DOUBLE_EQ(courant().PointsFront[2].X, 19);
    EXPECT_TRUE(fenetre->ReleveEnregistre);
}

TEST_F(SelecteursChamps, VueDeDessusPuisRetourAuProfil)
{
    ouvreEssai({{1, 1}, {1, 2}, {2, 3}});
    EXPECT_EQ(fenetre->Label11->text(), QStringLiteral("Détail Profil"));
    EXPECT_EQ(fenetre->MemoProfil->toPlainText().split('\n').value(0), "Mes     Bq      Pf");

    fenetre->Vuededessus1->trigger();
    EXPECT_EQ(fenetre->Label11->text(), QStringLiteral("Détail relevé"));
    const QStringList liste = fenetre->MemoProfil->toPlainText().split('\n');
    EXPECT_EQ(liste.value(0), "Trou     Sect.      Dist");
    EXPECT_EQ(liste.last(), "Longueur totale : 8,0");

    // Another front while the top view is shown draws that front.
    choisit(fenetre->CBoxFront, QStringLiteral("2"));
    EXPECT_TRUE(fenetre->VueDessusActive);
    EXPECT_EQ(fenetre->MemoProfil->toPlainText().split('\n').last(), "Longueur totale : 0,0");

    fenetre->Profildestrous1->trigger();
    EXPECT_TRUE(fenetre->VueProfilActive);
    EXPECT_EQ(fenetre->CBoxFront->currentText(), "1");
    EXPECT_EQ(fenetre->MemoProfil->toPlainText().split('\n').value(0), "Mes     Bq      Pf");
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

} // namespace
} // namespace talvex
