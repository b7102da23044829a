/*
 * Drives the main window's front and profile selectors and its entry fields, then checks what each
 * choice or typed value does to the survey, to the other fields and to the drawing. A test opens a
 * survey built from {front, hole} pairs, acts through choisit, tape or a menu action, and reads
 * the result back from the widgets, from courant() and from the session's document. Dialogs are
 * replayed from queues that a test fills before the action that opens them. dialogs.pris() empties
 * the record of what was shown, so a check on it covers just the steps since the call before.
 */
#include "FenetreEssai.h"

#include "format/DateTexte.h"
#include "session/MessagesPrincipale.h"
#include "ui/PaintBoxRetenue.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace talvex
{
namespace
{

// Reads the entries in display order and keeps duplicates, so comparing with a literal list checks
// order and count as well as content.
QStringList entrees(const QComboBox *combo)
{
    QStringList liste;
    for (int i = 0; i < combo->count(); ++i)
        liste << combo->itemText(i);
    return liste;
}

// Adds nothing to its base; it gives these tests a suite name of their own. GoogleTest builds a
// new fixture for each test, so no survey or queued answer carries over from one to the next.
class SelecteursChamps : public FenetreEssai
{
};

// Fronts are listed in the order they first appear, not sorted: front 2 comes before front 1 here.
// The profile list gathers the holes of the front shown even when they are not consecutive: hole 3
// of front 2 comes after front 1's hole 5 in the survey and is still listed with 1 and 2.
TEST_F(SelecteursChamps, LesListesSuiventLOrdreDesFrontsEtDesProfils)
{
    ouvreEssai({{2, 1}, {2, 2}, {1, 5}, {2, 3}});
    EXPECT_EQ(entrees(combo("CBoxFront")), QStringList({"2", "1"}));
    EXPECT_EQ(entrees(combo("CBoxProfil")), QStringList({"1", "2", "3"}));
    EXPECT_EQ(combo("CBoxFront")->currentText(), "2");
    EXPECT_EQ(combo("CBoxProfil")->currentText(), "1");

    // Front 1 lists its one hole, which is shown.
    choisit(combo("CBoxFront"), QStringLiteral("1"));
    EXPECT_EQ(entrees(combo("CBoxProfil")), QStringList({"5"}));
    EXPECT_EQ(combo("CBoxProfil")->currentText(), "5");
    // The index is a position in the whole survey, counted from 1, and not a rank within the
    // front: hole 5 is the third pair given above.
    EXPECT_EQ(session().presentation().IndexProfilCourant(), 3);

    // A front without profiles leaves the list empty.
    choisit(combo("CBoxFront"), QStringLiteral("7"));
    EXPECT_EQ(combo("CBoxProfil")->count(), 0);
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

// Whatever hole was shown, a front chosen shows its first hole, drawn and in the fields as
// picking it in the list shows it, and what is typed then changes that hole.
TEST_F(SelecteursChamps, UnFrontChoisiMontreLeTrouQueNommeLeSelecteur)
{
    TReleve r = ReleveEssai({{1, 1}, {1, 2}, {1, 3}, {2, 7}, {2, 8}});
    // ProfilTrous is read from index 1, so index 4 is hole 7, the first hole of front 2. Its
    // values are made to differ from the other holes' so that the fields show which hole they were
    // filled from.
    r.ProfilTrous[4].Recul = 4.5;
    r.ProfilTrous[4].Inclinaison = 6;
    ouvre(ecrit(r));
    dialogs.pris();
    choisit(combo("CBoxProfil"), QStringLiteral("3"));
    choisit(combo("CBoxFront"), QStringLiteral("2"));
    EXPECT_EQ(combo("CBoxProfil")->currentText(), "7");
    EXPECT_EQ(courant().NumeroTrou, 7);
    EXPECT_EQ(edit("EdtRecul")->text(), "4,5");
    EXPECT_EQ(edit("EdtInclinaison")->text(), "6");
    // The drawing and the list are captured as the front's choice left them. Hole 8 is then picked
    // before 7, so that 7 is really shown anew and the two ways of reaching it can be compared.
    const QStringList image = paintBox()->image().lignes();
    const QString memo = controle<QPlainTextEdit>("MemoProfil")->toPlainText();
    choisit(combo("CBoxProfil"), QStringLiteral("8"));
    choisit(combo("CBoxProfil"), QStringLiteral("7"));
    EXPECT_EQ(paintBox()->image().lignes(), image);
    EXPECT_EQ(controle<QPlainTextEdit>("MemoProfil")->toPlainText(), memo);

    choisit(combo("CBoxFront"), QStringLiteral("1"));
    choisit(combo("CBoxProfil"), QStringLiteral("3"));
    choisit(combo("CBoxFront"), QStringLiteral("2"));
    // Hole 3 of front 1 was the last one shown before front 2 was chosen. The typed 5 must reach
    // index 4, hole 7, and leave index 3, hole 3, at its 3.
    tape(edit("EdtRecul"), QStringLiteral("5"));
    const TReleve &tenu = *session().document().Releve();
    EXPECT_DOUBLE_EQ(tenu.ProfilTrous[4].Recul, 5);
    EXPECT_DOUBLE_EQ(tenu.ProfilTrous[3].Recul, 3);
    EXPECT_EQ(combo("CBoxFront")->currentText(), "2");
    EXPECT_EQ(combo("CBoxProfil")->currentText(), "7");

    // A front without holes shows none: nothing drawn, no hole's fields, nothing typed taken.
    choisit(combo("CBoxFront"), QStringLiteral("9"));
    EXPECT_EQ(session().presentation().profilCourant(), nullptr);
    for (const char *nom : {"EdtRecul", "EdtInclinaison", "EdtLongueurForation", "EdtEspacement",
                            "EdtHfront", "EdtVolume"})
        EXPECT_TRUE(edit(nom)->text().isEmpty()) << nom;
    EXPECT_FALSE(paintBox()->image().lignes().contains(QStringLiteral("PenColor 0000FF")));
    tape(edit("EdtRecul"), QStringLiteral("6"));
    // The one undo step is the 5 typed for hole 7; the 6 typed with no hole shown adds none.
    EXPECT_EQ(session().document().pile().count(), 1);
    choisit(combo("CBoxFront"), QStringLiteral("1"));
    EXPECT_EQ(courant().NumeroTrou, 1);
    EXPECT_EQ(edit("EdtRecul")->text(), "3,0");
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

// The two refusals take different paths: a number that no hole of the front has gives a message,
// while text that is not an integer gives an error. Both leave the first hole current.
TEST_F(SelecteursChamps, UnProfilAbsentOuIlliblEstRefuse)
{
    ouvreEssai({{2, 1}, {2, 2}});
    choisit(combo("CBoxProfil"), QStringLiteral("9"));
    EXPECT_EQ(dialogs.pris(),
              QStringList({QStringLiteral("message: Le profil sélectionné n''existe pas")}));
    choisit(combo("CBoxProfil"), QStringLiteral("x"));
    EXPECT_EQ(dialogs.pris(),
              QStringList({QStringLiteral("error: 'x' n'est pas une valeur entière correcte")}));
    EXPECT_EQ(session().presentation().IndexProfilCourant(), 1);
}

// The lists show the survey's own numbers, 4 and 9, and not positions, which would both be 1 here.
TEST_F(SelecteursChamps, UnSeulProfilDonneUneEntreeParListe)
{
    ouvreEssai({{4, 9}});
    EXPECT_EQ(entrees(combo("CBoxFront")), QStringList({"4"}));
    EXPECT_EQ(entrees(combo("CBoxProfil")), QStringList({"9"}));
}

// A survey date is a day number, and 0 falls before 1900, so the field shows today's date in its
// place. The site name is checked too, because the rest of the header must still load as written.
TEST_F(SelecteursChamps, UneDateAvant1900DevientCelleDuJour)
{
    TReleve r = ReleveEssai({{1, 1}});
    r.Date = 0;
    ouvre(ecrit(r));
    EXPECT_EQ(edit("EdtDate")->text(), DateToStr(DateDuJour(), f));
    EXPECT_EQ(edit("EdtChantier")->text(), QStringLiteral("Carrière du Nord"));
}

// Recul goes from 3 to 4, and the head ends at X 26 with Y still 0. The first point of the hole
// has to move with the head, or the hole's path would no longer start there.
TEST_F(SelecteursChamps, LeReculDeplaceLaTeteLeLongDuProfil)
{
    ouvreEssai();
    tape(edit("EdtRecul"), QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(courant().TeteTrou.X, 26);
    EXPECT_DOUBLE_EQ(courant().TeteTrou.Y, 0);
    EXPECT_DOUBLE_EQ(courant().Recul, 4);
    EXPECT_DOUBLE_EQ(courant().PointsTrou[1].X, 26);
    EXPECT_EQ(edit("EdtRecul")->text(), "4,0");
}

// The typed height is taken off the head's level: 10 - 1,5 = 8,5, which the front height field
// follows. Typing 0 must bring back 10, so a new value replaces the earlier correction;
// subtracting each entry from the current level would leave 8,5.
TEST_F(SelecteursChamps, LaHauteurDeMireSeRestitue)
{
    ouvreEssai();
    tape(edit("EdtHauteurMire"), QStringLiteral("1,5"));
    EXPECT_DOUBLE_EQ(courant().TeteTrou.Z, 8.5);
    EXPECT_EQ(edit("EdtHfront")->text(), "8,5");
    tape(edit("EdtHauteurMire"), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(courant().TeteTrou.Z, 10);
    EXPECT_DOUBLE_EQ(courant().Hauteurmire, 0);
}

// Drilled length is the front height of 10 plus the subdrilling: 1 gives 11, and 13 gives 3 back.
// The field typed in keeps its text ("1", "13") while the one worked out from it is rewritten with
// one decimal ("11,0", "3,0").
TEST_F(SelecteursChamps, SurforationEtLongueurForeeSeDeduisentLUneDeLAutre)
{
    ouvreEssai();
    tape(edit("Edtsurforation"), QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(courant().LongueurForee, 11);
    EXPECT_EQ(edit("EdtLongueurForation")->text(), "11,0");
    EXPECT_EQ(edit("Edtsurforation")->text(), "1");

    tape(edit("EdtLongueurForation"), QStringLiteral("13"));
    EXPECT_DOUBLE_EQ(courant().LongueurForee, 13);
    EXPECT_EQ(edit("Edtsurforation")->text(), "3,0");
    EXPECT_EQ(edit("EdtLongueurForation")->text(), "13");

    // The face-height field answers Enter as the drilled length does, reading that field.
    edit("EdtLongueurForation")->setText(QStringLiteral("12"));
    QTest::keyClick(edit("EdtHfront"), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(courant().LongueurForee, 12);
    EXPECT_EQ(edit("Edtsurforation")->text(), "2,0");
    // The figures agree with each other: 6,0 of burden times 12 drilled is the section of 72,0,
    // and 6,0 times a spacing of 4 times the height of 10 is the volume of 240,0.
    EXPECT_EQ(edit("EdtBanquette")->text(), "6,0");
    EXPECT_EQ(edit("EdtSection")->text(), "72,0");
    EXPECT_EQ(edit("EdtVolume")->text(), "240,0");
}

// Enter in the section field applies the spacing text, which setText alone leaves pending. The
// section stays at 72,0 because spacing plays no part in it, while the volume becomes 6 x 2 x 10 =
// 120.
TEST_F(SelecteursChamps, LEspacementRecalculeSectionEtVolumeMemeDepuisLaSection)
{
    ouvreEssai();
    edit("EdtEspacement")->setText(QStringLiteral("2"));
    QTest::keyClick(edit("EdtSection"), Qt::Key_Return);
    EXPECT_DOUBLE_EQ(courant().Espacement, 2);
    EXPECT_EQ(edit("EdtSection")->text(), "72,0");
    EXPECT_EQ(edit("EdtVolume")->text(), "120,0");
}

// Unlike EdtRecul, which refuses "3.5", this field reads both the comma and the point. Either way
// the text is rewritten with a comma and two decimals.
TEST_F(SelecteursChamps, LaBanquettePrevueAccepteLesDeuxSeparateurs)
{
    ouvreEssai();
    for (const char *texte : {"3,5", "3.5"}) {
        tape(edit("EdtBanquettePrevue"), QString::fromLatin1(texte));
        EXPECT_DOUBLE_EQ(session().document().BanquettePrevue(), 3.5) << texte;
        EXPECT_EQ(edit("EdtBanquettePrevue")->text(), "3,50");
    }
    // The planned burden is kept with the survey: there is something to save.
    EXPECT_FALSE(session().document().ReleveEnregistre());
}

TEST_F(SelecteursChamps, UneSaisieIlliblEstSignaleeEtNeChangeRien)
{
    ouvreEssai();
    // A copy and not a reference, so the comparisons at the end are made against the values held
    // before any typing.
    const TProfil avant = courant();
    struct Cas {
        QLineEdit *champ;
        const char *texte;
        const char *message;
    };
    // One case for each field that parses its text. The point is refused as a decimal separator,
    // an empty field is an error and is not read as 0, and EdtInclinaison takes integers, hence
    // its different message.
    for (const Cas &c : {
             Cas{edit("EdtRecul"), "3.5",
                 "'3.5' n'est pas une valeur en virgule flottante correcte"},
             Cas{edit("EdtInclinaison"), "x", "'x' n'est pas une valeur entière correcte"},
             Cas{edit("EdtHauteurMire"), "",
                 "'' n'est pas une valeur en virgule flottante correcte"},
             Cas{edit("Edtsurforation"), "a",
                 "'a' n'est pas une valeur en virgule flottante correcte"},
             Cas{edit("EdtLongueurForation"), "b",
                 "'b' n'est pas une valeur en virgule flottante correcte"},
             Cas{edit("EdtEspacement"), "c",
                 "'c' n'est pas une valeur en virgule flottante correcte"},
             Cas{edit("EdtDate"), "32/01/2020", "'32/01/2020' n'est pas une date correcte"},
         }) {
        tape(c.champ, QString::fromLatin1(c.texte));
        // pris() empties the record at each turn, so each bad entry must give exactly one error.
        // The messages are decoded as UTF-8 because of their accents, while the typed texts are
        // plain ASCII.
        EXPECT_EQ(dialogs.pris(),
                  QStringList({QStringLiteral("error: ") + QString::fromUtf8(c.message)}));
    }
    EXPECT_DOUBLE_EQ(courant().Recul, avant.Recul);
    EXPECT_EQ(courant().Inclinaison, avant.Inclinaison);
    EXPECT_DOUBLE_EQ(courant().TeteTrou.Z, avant.TeteTrou.Z);
    EXPECT_DOUBLE_EQ(courant().LongueurForee, avant.LongueurForee);
    EXPECT_DOUBLE_EQ(courant().Espacement, avant.Espacement);
    EXPECT_EQ(session().document().Releve()->Date, 45000);
}

// Fields that belong to a single hole's profile are ignored without a word in the top view:
// Hauteurmire stays at 0 and Recul at 3. Spacing, bench and date are still taken, the date being
// read day first, so 02/03/2021 is 2 March.
TEST_F(SelecteursChamps, EnVueDeDessusSeulLEspacementEtLEnteteSontPrisEnCompte)
{
    ouvreEssai();
    action("Vuededessus1")->trigger();
    tape(edit("EdtHauteurMire"), QStringLiteral("2"));
    tape(edit("EdtRecul"), QStringLiteral("9"));
    EXPECT_DOUBLE_EQ(courant().Hauteurmire, 0);
    EXPECT_DOUBLE_EQ(courant().Recul, 3);
    tape(edit("EdtEspacement"), QStringLiteral("6"));
    EXPECT_DOUBLE_EQ(courant().Espacement, 6);
    tape(edit("EdtPalier"), QStringLiteral("P3"));
    EXPECT_EQ(session().document().Releve()->Palier, "P3");
    tape(edit("EdtDate"), QStringLiteral("02/03/2021"));
    EXPECT_EQ(session().document().Releve()->Date, JourDepuisDate(QDate(2021, 3, 2)));
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

// What the file would write as "?" is refused at the field: the window, the file and the
// report keep the same header.
TEST_F(SelecteursChamps, UnEnTeteQueLeFichierNePeutTenirEstRefuse)
{
    const QString chemin = ouvreEssai();
    tape(edit("EdtPalier"), QString::fromUtf8("Palier ≥2 Łódź"));
    // Each refused character is named once. The "ó" of the same word is not among them, since it
    // can be written.
    EXPECT_EQ(dialogs.pris(),
              QStringList{QString::fromUtf8(
                  "error: Palier : le fichier de relevé ne peut pas contenir les caractères « ≥ », "
                  "« Ł », « ź ». Remplacez-les ou retirez-les.")});
    EXPECT_EQ(edit("EdtPalier")->text(), QStringLiteral("P2"));
    EXPECT_EQ(session().document().Releve()->Palier, QStringLiteral("P2"));
    // A refused entry must not mark the survey as modified, so there is still nothing to save.
    EXPECT_TRUE(session().document().ReleveEnregistre());
    // "€" and "Œ" are accepted: both exist in Windows-1252 though not in Latin-1, so a check
    // against Latin-1 would be too strict.
    tape(edit("EdtChantier"), QString::fromUtf8("Carrière € Œuvre"));
    EXPECT_TRUE(dialogs.pris().isEmpty());

    // Saved under another name, the survey's field names the new file.
    const QString autre = dossier.filePath(QStringLiteral("autre.rel"));
    // The file name is queued before the action because the save dialog takes its answer while the
    // action runs; an empty queue fails the test.
    dialogs.fichiers.push_back(autre);
    action("Enregistrersous1")->trigger();
    EXPECT_EQ(edit("EdtPlandeTir")->text(), autre);
    EXPECT_NE(chemin, autre);
}

// After closing, the widgets still respond but nothing typed or chosen may reach the emptied
// document. Even "x" in EdtRecul, an error when a survey is open, must pass in silence.
TEST_F(SelecteursChamps, SansReleveChargeLaSaisieEstIgnoree)
{
    ouvreEssai();
    action("Fermer1")->trigger();
    dialogs.pris();
    // The top view ignores some fields as well, so the profile view must be active for this test
    // to show that the lack of a survey is what stops the entries.
    ASSERT_TRUE(session().presentation().VueProfilActive());
    tape(edit("EdtRecul"), QStringLiteral("x"));
    tape(edit("EdtChantier"), QStringLiteral("Ailleurs"));
    tape(edit("EdtEspacement"), QStringLiteral("5"));
    choisit(combo("CBoxProfil"), QStringLiteral("1"));
    choisit(combo("CBoxFront"), QStringLiteral("1"));
    bouton("BtnAlignementPied")->click();
    EXPECT_TRUE(dialogs.pris().isEmpty());
    EXPECT_TRUE(session().document().Releve()->Chantier.isEmpty());
    EXPECT_EQ(session().document().Releve()->ProfilTrous[1].Espacement, 0);
    // With no survey loaded ReleveEnregistre() is false although nothing was modified;
    // MemoireLibre() is what tells this state from unsaved work.
    EXPECT_FALSE(session().document().ReleveEnregistre());
    EXPECT_TRUE(session().document().MemoireLibre());
}

TEST_F(SelecteursChamps, LAlignementDuPiedMetLePiedALAplombEtMarqueLeReleveModifie)
{
    TReleve r = ReleveEssai({{1, 1}, {1, 2}});
    // Clearing the third face point of the second hole leaves it with two, the case where the
    // alignment has nothing to move.
    r.ProfilTrous[2].PointsFront[3] = {};
    ouvre(ecrit(r));
    // The answer to the save confirmation is queued first. Starting from a saved survey means that
    // the unsaved state found below can come only from the alignment.
    dialogs.reponses.push_back(true);
    action("Enregistrer1")->trigger();

    bouton("BtnAlignementPied")->click();
    EXPECT_DOUBLE_EQ(courant().PointsFront[3].X, 19);
    EXPECT_DOUBLE_EQ(courant().PointsFront[3].Z, 0);
    EXPECT_FALSE(session().document().ReleveEnregistre());

    // Two face points: nothing to align, still saved.
    dialogs.reponses.push_back(true);
    action("Enregistrer1")->trigger();
    choisit(combo("CBoxProfil"), QStringLiteral("2"));
    bouton("BtnAlignementPied")->click();
    EXPECT_DOUBLE_EQ(courant().PointsFront[2].X, 19);
    // A click that moves nothing must leave the survey saved, or the user would be asked to save
    // an unchanged file.
    EXPECT_TRUE(session().document().ReleveEnregistre());
}

// Choosing a front keeps the view that is shown, whereas choosing a hole leaves the top view for
// the profile. Switching views through the menu must keep both the front and the hole chosen.
TEST_F(SelecteursChamps, VueDeDessusPuisRetourAuProfil)
{
    ouvreEssai({{1, 1}, {1, 2}, {2, 3}});
    EXPECT_EQ(controle<QLabel>("Label11")->text(), QStringLiteral("Détail Profil"));
    EXPECT_EQ(controle<QPlainTextEdit>("MemoProfil")->toPlainText().split('\n').value(0),
              "Mes     Bq      Pf");

    action("Vuededessus1")->trigger();
    EXPECT_EQ(controle<QLabel>("Label11")->text(), QStringLiteral("Détail relevé"));
    const QStringList liste = controle<QPlainTextEdit>("MemoProfil")->toPlainText().split('\n');
    EXPECT_EQ(liste.value(0), "Trou     Sect.      Dist");
    // The front's length ends at its last hole, not at hole 3 of front 2.
    EXPECT_EQ(liste.last(), "Longueur totale : 4,0");

    // Another front while the top view is shown draws that front and lists its holes.
    choisit(combo("CBoxFront"), QStringLiteral("2"));
    EXPECT_TRUE(session().presentation().VueDessusActive());
    // Front 2 has a single hole, so there is no distance to add up and its length is 0,0; front 1
    // gave 4,0 for two holes 4 apart.
    EXPECT_EQ(controle<QPlainTextEdit>("MemoProfil")->toPlainText().split('\n').last(),
              "Longueur totale : 0,0");
    EXPECT_EQ(entrees(combo("CBoxProfil")), QStringList({"3"}));
    EXPECT_EQ(combo("CBoxProfil")->currentText(), "3");

    // Back to the profiles, the front and the profile chosen stay.
    action("Profildestrous1")->trigger();
    EXPECT_TRUE(session().presentation().VueProfilActive());
    EXPECT_EQ(combo("CBoxFront")->currentText(), "2");
    EXPECT_EQ(entrees(combo("CBoxProfil")), QStringList({"3"}));
    EXPECT_EQ(courant().NumeroTrou, 3);
    EXPECT_EQ(controle<QPlainTextEdit>("MemoProfil")->toPlainText().split('\n').value(0),
              "Mes     Bq      Pf");

    // A hole picked while the top view is shown is shown as the profile view shows it, its
    // fields taking what is typed.
    action("Vuededessus1")->trigger();
    choisit(combo("CBoxFront"), QStringLiteral("1"));
    choisit(combo("CBoxProfil"), QStringLiteral("2"));
    EXPECT_TRUE(session().presentation().VueProfilActive());
    EXPECT_EQ(controle<QLabel>("Label11")->text(), QStringLiteral("Détail Profil"));
    EXPECT_EQ(courant().NumeroTrou, 2);
    tape(edit("EdtRecul"), QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(courant().Recul, 4);
    // One more round trip through the top view, this time on the second hole of its front, shows
    // that the return keeps the hole chosen and does not fall back to the first.
    action("Vuededessus1")->trigger();
    action("Profildestrous1")->trigger();
    EXPECT_EQ(combo("CBoxFront")->currentText(), "1");
    EXPECT_EQ(combo("CBoxProfil")->currentText(), "2");
    EXPECT_EQ(courant().NumeroTrou, 2);
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

} // namespace
} // namespace talvex
