/*
 * Checks the main window as the user meets it: where its controls stand, how it grows, the order
 * Tab follows, its menus and its font. Two further tests follow an action through to its effect,
 * the exchange export down to the written file and the profile drawing down to the operations kept
 * by the paint box. Each test gets a new window from the fixture, so those that need data open the
 * trial survey first, while the layout and menu checks run on an empty window.
 */
#include "FenetreEssai.h"

#include "ui/PaintBoxRetenue.h"
#include "ui/PolicePrincipale.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace talvex
{
namespace
{

class FenetrePrincipale : public FenetreEssai
{
};

TEST_F(FenetrePrincipale, LesControlesSontALeurPlace)
{
    // Qt returns the title with its [*] placeholder, which it replaces only in the title bar.
    EXPECT_EQ(fenetre->windowTitle(), "Talvex 4.6[*]");
    // The two main panels fill this width side by side: 250 + 774 = 1024.
    EXPECT_EQ(fenetre->centralWidget()->size(), QSize(1024, 800));
    struct Place {
        const char *nom;
        QRect geometrie;
    };
    // Positions are relative to each control's parent, not to the window. Inside Panel1, 774 by
    // 800, a border of one pixel remains: Panel3 runs from 1 to 81 in height, the paint box takes
    // over at 81 and ends at 799, and both are 772 wide.
    for (const Place &p : {
             Place{"Panel2", {0, 0, 250, 800}},
             Place{"Panel1", {250, 0, 774, 800}},
             Place{"Panel3", {1, 1, 772, 80}},
             Place{"PaintBoxDonnees", {1, 81, 772, 718}},
             Place{"EdtPlandeTir", {96, 10, 121, 21}},
             Place{"EdtDate", {96, 40, 121, 21}},
             Place{"EdtChantier", {96, 70, 121, 21}},
             Place{"EdtEmplacement", {96, 100, 121, 21}},
             Place{"EdtOrientation", {96, 130, 121, 21}},
             Place{"EdtPalier", {96, 160, 121, 21}},
             Place{"EdtBanquettePrevue", {96, 190, 121, 21}},
             Place{"EdtHauteurMire", {96, 220, 121, 21}},
             Place{"MemoProfil", {18, 270, 209, 314}},
             Place{"BtnAlignementPied", {12, 590, 105, 25}},
             Place{"BtnImprimeTouslesProfils", {123, 590, 105, 25}},
             Place{"CBoxFront", {49, 9, 81, 21}},
             Place{"CBoxProfil", {201, 9, 63, 21}},
             Place{"EdtRecul", {313, 7, 63, 21}},
             Place{"EdtInclinaison", {423, 7, 65, 21}},
             Place{"Edtsurforation", {562, 7, 65, 21}},
             Place{"EdtLongueurForation", {684, 7, 65, 21}},
             Place{"Btnimprimer", {5, 49, 56, 25}},
             Place{"BtnImprimeTableau", {67, 49, 56, 25}},
             Place{"EdtHfront", {199, 53, 65, 21}},
             Place{"EdtEspacement", {315, 53, 63, 21}},
             Place{"EdtSection", {425, 53, 63, 21}},
             Place{"EdtBanquette", {566, 53, 63, 21}},
             Place{"EdtVolume", {685, 53, 65, 21}},
             Place{"Label11", {18, 251, 54, 13}},
         }) {
        const auto *controle = fenetre->findChild<QWidget *>(QString::fromLatin1(p.nom));
        // Stops the test here, since the next checks read through the pointer.
        ASSERT_TRUE(controle) << p.nom;
        EXPECT_EQ(controle->pos(), p.geometrie.topLeft()) << p.nom;
        // A label is held to its position only; the 54 by 13 listed for Label11 is not compared.
        if (!QString::fromLatin1(p.nom).startsWith(QLatin1String("Label"))) {
            EXPECT_EQ(controle->size(), p.geometrie.size()) << p.nom;
        }
    }
    // The survey's name and the computed measures are shown, never typed.
    for (const char *nom : {"EdtPlandeTir", "EdtHfront", "EdtSection", "EdtBanquette", "EdtVolume"})
        EXPECT_TRUE(edit(nom)->isReadOnly()) << nom;
    EXPECT_TRUE(controle<QPlainTextEdit>("MemoProfil")->isReadOnly());
    // No survey is open yet, so these are the starting values of the two entry fields.
    EXPECT_EQ(edit("EdtBanquettePrevue")->text(), "0");
    EXPECT_EQ(edit("EdtHauteurMire")->text(), "0");
    EXPECT_EQ(bouton("BtnAlignementPied")->text(), "Alignement du Pied");
}

TEST_F(FenetrePrincipale, LaBoiteDeDessinGranditAvecLaFenetre)
{
    // The width is given outright, 200 more than the initial 1024. The height is added to the
    // current one, because the window's height also includes the menu bar above the central
    // widget.
    fenetre->resize(1224, fenetre->height() + 100);
    QCoreApplication::processEvents();
    // The paint box takes all the growth: 772 + 200 = 972 and 718 + 100 = 818. The left panel
    // keeps its width and the top one its height, as checked next.
    EXPECT_EQ(paintBox()->size(), QSize(972, 818));
    EXPECT_EQ(controle("Panel2")->width(), 250);
    EXPECT_EQ(controle("Panel3")->height(), 80);
}

// Tab, pressed from the first field, visits every control in the panels' order; the memo
// passes it on instead of taking it as text.
TEST_F(FenetrePrincipale, TabParcourtLesControlesDansLOrdreDesPanneaux)
{
    ouvreEssai();
    // This order is not the one seen on screen: EdtHauteurMire and EdtBanquettePrevue, for
    // instance, come after the two buttons placed below them. A control added to the window must
    // be inserted here at its rank in the Tab chain.
    const QList<QWidget *> attendu = {edit("EdtPlandeTir"),
                                      edit("EdtDate"),
                                      edit("EdtChantier"),
                                      edit("EdtEmplacement"),
                                      edit("EdtOrientation"),
                                      edit("EdtPalier"),
                                      controle<QPlainTextEdit>("MemoProfil"),
                                      bouton("BtnAlignementPied"),
                                      bouton("BtnImprimeTouslesProfils"),
                                      edit("EdtHauteurMire"),
                                      edit("EdtBanquettePrevue"),
                                      edit("EdtRecul"),
                                      edit("EdtInclinaison"),
                                      edit("EdtLongueurForation"),
                                      edit("EdtVolume"),
                                      bouton("Btnimprimer"),
                                      combo("CBoxFront"),
                                      combo("CBoxProfil"),
                                      edit("EdtEspacement"),
                                      edit("EdtBanquette"),
                                      edit("EdtSection"),
                                      edit("EdtHfront"),
                                      edit("Edtsurforation"),
                                      bouton("BtnImprimeTableau")};
    // Qt gives keyboard focus only within the active window; without this wait focusWidget() could
    // be null in the loop.
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    // Kept to prove at the end that no tab character went into the memo.
    const QString memo = controle<QPlainTextEdit>("MemoProfil")->toPlainText();
    attendu.first()->setFocus();
    QList<QWidget *> vu;
    // One turn more than there are controls: 24 are expected and 25 recorded, so the last one
    // shows that Tab comes back to the first field.
    for (qsizetype i = 0; i <= attendu.size(); ++i) {
        QWidget *w = QApplication::focusWidget();
        // A selector's text field holds the focus for it.
        if (auto *selecteur = qobject_cast<QComboBox *>(w->parentWidget()))
            w = selecteur;
        vu << w;
        // The key goes to the widget that really has the focus, which for a selector is its inner
        // text field and not the selector noted above.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(vu, attendu + QList<QWidget *>{attendu.first()});
    EXPECT_EQ(controle<QPlainTextEdit>("MemoProfil")->toPlainText(), memo);
}

TEST_F(FenetrePrincipale, LeMenuPorteSesCommandesEtCacheLEchange)
{
    // Only visible entries are gathered, so a menu that is present but hidden doesn't appear in
    // the expected bar.
    QStringList barre;
    for (QAction *a : fenetre->menuBar()->actions())
        if (a->isVisible())
            barre << a->text();
    EXPECT_EQ(barre, QStringList({"&Fichier", "&Édition", "&Transfert Korvane", "&Profil des trous",
                                  "&Vue de dessus", "Ca&rte des banquettes", "Vue &3D",
                                  "&Contrôle des banquettes", "P&lan de chargement",
                                  "C&onception du front", "Sé&quence de tir", "&Aide"}));
    QStringList fichier;
    // Text, a space, then the shortcut: a command without shortcut therefore ends with a space,
    // and a separator gives a single space. Both forms appear in the expected list.
    for (QAction *a : menu("Fichier1")->actions())
        fichier << a->text() + QLatin1Char(' ') + a->shortcut().toString();
    EXPECT_EQ(fichier,
              QStringList({"&Ouvrir relevé Ctrl+O", "Fichiers &récents ", "&Enregistrer Ctrl+S",
                           "Enregistrer &sous Ctrl+Shift+S", "&Importer forages… ",
                           "Associer un scan de la fa&ce… ", "Retirer &le scan ", "&Géoréférence… ",
                           "E&xporter le plan de foration… ", " ", "Im&primer… Ctrl+P",
                           "&Aperçu avant impression ", "Rapport de &tir… ", " ", "&Fermer Ctrl+W",
                           "&Quitter Ctrl+Q"}));
    // The exchange menu is hidden from the bar but still exists with its two commands, which
    // remain reachable by name; the export test below triggers one that way.
    EXPECT_FALSE(menu("ExportationFichierVantrel1")->menuAction()->isVisible());
    EXPECT_EQ(menu("ExportationFichierVantrel1")->title(),
              "Exportation/Importation Fichier Vantrel");
    EXPECT_EQ(action("EnregistrersousformatVantrel1")->text(), "Enregistrer sous format Vantrel");
    EXPECT_EQ(action("ChargerFichierVantrel1")->text(), "Charger Fichier Vantrel");
}

TEST_F(FenetrePrincipale, LExportEchangeEcritLeFichierEtPrendSonNom)
{
    ouvreEssai();
    const QString chemin = dossier.filePath(QStringLiteral("export.txt"));
    dialogs.fichiers.push_back(chemin);
    action("EnregistrersousformatVantrel1")->trigger();
    // A single entry: the file is asked for, and no message or question follows.
    EXPECT_EQ(dialogs.pris(), QStringList({"save"}));
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichier.readLine().startsWith("Titre:    "));
    // The survey in memory takes the path of the exported file as its name.
    EXPECT_EQ(session().document().Releve()->NomReleve, chemin);
    // The survey file still holds what is shown: nothing to save.
    EXPECT_TRUE(session().document().ReleveEnregistre());
}

TEST_F(FenetrePrincipale, LaPoliceEstTahomaQuandElleEstInstallee)
{
    EXPECT_TRUE(ProblemePolice(fenetre->font()).isEmpty());
    EXPECT_EQ(fenetre->font().pixelSize(), 11);
    // The family is checked only where this font file exists; elsewhere the size and the absence
    // of a reported problem are enough. QFontInfo tells which font was really matched, while the
    // font itself would only repeat the family requested.
    if (QFile::exists(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"))) {
        EXPECT_EQ(QFontInfo(fenetre->font()).family(), "Tahoma");
    }
}

TEST_F(FenetrePrincipale, LImageNeGarderQueLeDernierDessin)
{
    ouvreEssai();
    // The reference count is taken after typing a value, so that it comes from the same kind of
    // redraw as the one compared at the end.
    tape(edit("EdtRecul"), QStringLiteral("3"));
    const auto operations = paintBox()->image().operations().size();
    // Five redraws with the values 4 to 8, then back to 3. The same value must give the same
    // number of operations; if earlier drawings were kept, the count would have grown with each
    // entry.
    for (int i = 0; i < 5; ++i)
        tape(edit("EdtRecul"), QString::number(4 + i));
    tape(edit("EdtRecul"), QStringLiteral("3"));
    EXPECT_EQ(paintBox()->image().operations().size(), operations);

    // Closing leaves a cleared box: settings and one clear, nothing drawn.
    dialogs.questions.push_back(Reponse::Non);
    // The answer is queued beforehand because the command runs to its end within trigger().
    action("Fermer1")->trigger();
    const QStringList reste = paintBox()->image().lignes();
    // Exactly one line matches these four operations, and the next check finds a FillRect in last
    // place: that one is therefore the clear, and no line, text or ellipse remains.
    EXPECT_EQ(reste.filter(QRegularExpression("^(FillRect|LineTo|TextOut|Ellipse)")).size(), 1);
    EXPECT_TRUE(reste.last().startsWith(QLatin1String("FillRect")));
}

} // namespace
} // namespace talvex
