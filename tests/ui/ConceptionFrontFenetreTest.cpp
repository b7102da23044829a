#include "FenetreEssai.h"

#include "format/NombreTexte.h"
#include "ui/TFConceptionFront.h"

#include <QComboBox>
#include <QTableWidget>

namespace talvex
{
namespace
{

// The reason, the table's last column.
constexpr int ColonneRaison = 13;

// What the design changes in a hole, to compare before and after.
std::vector<double> Trou(const TProfil &p)
{
    std::vector<double> v{p.Recul,         static_cast<double>(p.Inclinaison),
                          p.LongueurForee, p.TeteTrou.X,
                          p.TeteTrou.Y,    p.TeteTrou.Z};
    for (int k = 1; k <= 3; ++k)
        v.insert(v.end(), {p.PointsTrou[k].X, p.PointsTrou[k].Y, p.PointsTrou[k].Z});
    return v;
}

class ConceptionFrontFenetre : public FenetreEssai
{
protected:
    // Front 1: three vertical holes 5 m behind a crest that leans back 11 degrees; front 2: one.
    void ouvreConception()
    {
        ouvreEssai({{1, 1}, {1, 2}, {1, 3}, {2, 4}});
        tape(edit("EdtBanquettePrevue"), QStringLiteral("3.5"));
        action("Conceptiondufront1")->trigger();
        conception = fenetre->findChild<TFConceptionFront *>(QStringLiteral("FConceptionFront"));
        ASSERT_NE(conception, nullptr);
        table = conception->TableConception;
    }

    QLineEdit *champ(const char *nom) const
    {
        return conception->findChild<QLineEdit *>(QString::fromLatin1(nom));
    }
    QTableWidgetItem *coche(int rang) const { return table->item(rang, 0); }
    void clique(int rang) const
    {
        coche(rang)->setCheckState(coche(rang)->checkState() == Qt::Checked ? Qt::Unchecked
                                                                            : Qt::Checked);
    }
    // The proposed hole is drawn dashed, in teal, over the profile shown.
    bool proposeDessine() const
    {
        const QStringList lignes = paintBox()->image().lignes();
        return lignes.contains(QStringLiteral("PenStyle Dash")) &&
               lignes.contains(QStringLiteral("PenColor 808000"));
    }
    const TProfil &profil(int i) const { return session().document().Releve()->ProfilTrous[i]; }

    TFConceptionFront *conception = nullptr;
    QTableWidget *table = nullptr;
};

TEST_F(ConceptionFrontFenetre, LignesCochesEtTraitPropose)
{
    ouvreConception();
    EXPECT_TRUE(conception->isVisible());
    EXPECT_FALSE(conception->isModal());
    EXPECT_EQ(conception->windowTitle(), QStringLiteral("Conception du front"));
    EXPECT_EQ(conception->LabelFront->text(), QStringLiteral("Front 1"));
    EXPECT_EQ(champ("EdtReculMaximal")->placeholderText(), QStringLiteral("10,5 (défaut)"));
    ASSERT_EQ(table->rowCount(), 3);
    for (int rang = 0; rang < 3; ++rang) {
        const ConceptionTrou &t = conception->trous()[static_cast<size_t>(rang)];
        ASSERT_TRUE(t.proposition);
        EXPECT_EQ(coche(rang)->checkState(), Qt::Checked);
        EXPECT_EQ(table->item(rang, 9)->text(), QString::number(t.proposition->inclinaison));
        // Lengths as the main window's fields show them.
        EXPECT_EQ(table->item(rang, 8)->text(), F3(t.proposition->recul, f));
        EXPECT_EQ(table->item(rang, 3)->text(), QStringLiteral("3,0"));
        EXPECT_EQ(table->item(rang, ColonneRaison)->text(), QString());
    }
    // Hole 1 is shown: its proposal over it while checked.
    EXPECT_TRUE(proposeDessine());
    clique(0);
    EXPECT_FALSE(proposeDessine());
    clique(0);
    EXPECT_TRUE(proposeDessine());
    // Hidden, the window proposes nothing.
    conception->close();
    EXPECT_FALSE(proposeDessine());
    action("Conceptiondufront1")->trigger();
    EXPECT_TRUE(proposeDessine());

    // The front chosen in the main window: its first hole is shown, with its own proposal.
    choisit(combo("CBoxFront"), QStringLiteral("2"));
    EXPECT_EQ(conception->LabelFront->text(), QStringLiteral("Front 2"));
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 2)->text(), QStringLiteral("4"));
    EXPECT_EQ(combo("CBoxFront")->currentText(), QStringLiteral("2"));
    EXPECT_EQ(courant().NumeroTrou, 4);
    EXPECT_TRUE(proposeDessine());

    // The limits are the blast's parameters: 1.5 m from the crest at most, the hole falls short
    // of 5 m.
    tape(champ("EdtReculMaximal"), QStringLiteral("1,5"));
    tape(champ("EdtBanquetteConception"), QStringLiteral("5"));
    EXPECT_EQ(session().document().parametres().reculMaximal, 1.5);
    EXPECT_EQ(edit("EdtBanquettePrevue")->text(), QStringLiteral("5,00"));
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_FALSE(conception->trous()[0].proposition);
    EXPECT_EQ(coche(0)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(coche(0)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(table->item(0, ColonneRaison)->text(),
              QStringLiteral("banquette prévue atteinte à aucun recul jusqu'au recul maximal"));
}

// The checked holes take their proposals, hole points recomputed, as one step.
// Limits that leave nothing to search say so in the title line, naming the fields, and
// propose nothing; mended, the design comes back.
TEST_F(ConceptionFrontFenetre, LimitesVidesDitesParLeursChamps)
{
    ouvreConception();
    tape(champ("EdtReculMinimal"), QStringLiteral("5"));
    tape(champ("EdtReculMaximal"), QStringLiteral("4"));
    EXPECT_EQ(conception->LabelFront->text(),
              QStringLiteral("Limites de conception vides : Recul maximal (4 m) est inférieur à "
                             "Recul minimal (5 m) ; aucun recul à essayer"));
    EXPECT_EQ(table->rowCount(), 0);
    tape(champ("EdtReculMaximal"), QStringLiteral("9"));
    EXPECT_EQ(conception->LabelFront->text(), QStringLiteral("Front 1"));
    EXPECT_EQ(table->rowCount(), 3);
}

TEST_F(ConceptionFrontFenetre, AppliquerEnUneEtape)
{
    ouvreConception();
    std::vector<std::vector<double>> avant;
    for (int i = 1; i <= 3; ++i)
        avant.push_back(Trou(profil(i)));
    const std::vector<ConceptionTrou> trous = conception->trous();
    clique(1);
    conception->BtnAppliquer->click();
    EXPECT_EQ(action("Annuler1")->text(), QStringLiteral("&Annuler Conception du front"));
    for (const int i : {1, 3}) {
        const PlacementTrou &p = *trous[static_cast<size_t>(i - 1)].proposition;
        TProfil attendu = ProfilVertical(1, i, 4.0 * (i - 1));
        CalculPointTrou(0, attendu);
        AppliquePlacement(attendu, p);
        EXPECT_EQ(Trou(profil(i)), Trou(attendu)) << i;
        EXPECT_EQ(profil(i).Recul, p.recul);
    }
    EXPECT_EQ(Trou(profil(2)), avant[1]);
    // Designed again: the holes applied stand where they were proposed; the hole unticked
    // stays so, and a second click leaves it as it is.
    EXPECT_EQ(conception->trous()[0].actuel.recul, trous[0].proposition->recul);
    EXPECT_EQ(coche(0)->checkState(), Qt::Checked);
    EXPECT_EQ(coche(1)->checkState(), Qt::Unchecked);
    conception->BtnAppliquer->click();
    EXPECT_EQ(Trou(profil(2)), avant[1]);
    action("Annuler1")->trigger();
    EXPECT_FALSE(session().document().ReleveEnregistre());

    action("Annuler1")->trigger();
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(Trou(profil(i)), avant[static_cast<size_t>(i - 1)]) << i;
    EXPECT_EQ(action("Annuler1")->text(), QStringLiteral("&Annuler Banquette prévue"));
    action("Retablir1")->trigger();
    EXPECT_EQ(profil(3).Recul, trous[2].proposition->recul);
}

// The criterion chosen in the window is one step kept with the blast, and the design is made
// again by it.
TEST_F(ConceptionFrontFenetre, CritereChoisiDansLaFenetre)
{
    ouvreConception();
    auto *critere = conception->findChild<QComboBox *>(QStringLiteral("CBoxCritere"));
    ASSERT_NE(critere, nullptr);
    EXPECT_EQ(critere->currentText(), QStringLiteral("au moins la banquette prévue"));
    const auto propositions = [this] {
        std::vector<std::optional<PlacementTrou>> p;
        for (const ConceptionTrou &t : conception->trous())
            p.push_back(t.proposition);
        return p;
    };
    const auto attendues = [this] {
        std::vector<std::optional<PlacementTrou>> p;
        const DocumentTir &d = session().document();
        for (const ConceptionTrou &t :
             ConceptionFront(d.contexte(), 1, LimitesConceptionDe(d.parametres())))
            p.push_back(t.proposition);
        return p;
    };
    const auto parBanquette = propositions();
    critere->setFocus();
    QTest::keyClick(critere, Qt::Key_Down);
    EXPECT_EQ(critere->currentText(), QStringLiteral("au plus près de la banquette prévue"));
    EXPECT_TRUE(session().document().parametres().critereEcart());
    EXPECT_EQ(action("Annuler1")->text(), QStringLiteral("&Annuler Critère de conception"));
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(propositions(), attendues());
    EXPECT_NE(propositions(), parBanquette);
    action("Annuler1")->trigger();
    EXPECT_EQ(critere->currentIndex(), 0);
    EXPECT_EQ(propositions(), parBanquette);
}

// The keys undo and redo the blast's steps from the design window too; a field there first
// undoes what is typed in it.
TEST_F(ConceptionFrontFenetre, CtrlZDansLaFenetreAnnuleAppliquer)
{
    ouvreConception();
    conception->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(conception));
    const std::vector<double> avant = Trou(profil(1));
    conception->BtnAppliquer->click();
    ASSERT_NE(Trou(profil(1)), avant);
    const std::vector<double> applique = Trou(profil(1));
    QTest::keyClick(table, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Trou(profil(1)), avant);
    QTest::keyClick(table, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Trou(profil(1)), applique);

    QLineEdit *bourrage = champ("EdtBourrage");
    bourrage->setFocus();
    QTest::keyClicks(bourrage, QStringLiteral("9"));
    QTest::keyClick(bourrage, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(bourrage->text(), QString());
    EXPECT_EQ(Trou(profil(1)), applique);
    QTest::keyClick(bourrage, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Trou(profil(1)), avant);
}

// Beside the whole front the hole's fields take no typing, and show what the design gave it.
TEST_F(ConceptionFrontFenetre, LaVueDeDessusMontreLeTrouConcu)
{
    ouvreConception();
    action("Vuededessus1")->trigger();
    for (const char *nom : {"EdtRecul", "EdtInclinaison", "EdtLongueurForation", "Edtsurforation",
                            "EdtHauteurMire", "EdtBanquettePrevue"}) {
        EXPECT_TRUE(edit(nom)->isReadOnly()) << nom;
        EXPECT_FALSE(edit(nom)->toolTip().isEmpty()) << nom;
    }
    EXPECT_EQ(edit("EdtRecul")->toolTip(),
              QStringLiteral("Modifiable dans la vue « Profil des trous » seulement"));
    EXPECT_EQ(edit("EdtBanquettePrevue")->toolTip(),
              QStringLiteral("Modifiable dans la vue « Profil des trous » ou la « Carte des "
                             "banquettes » seulement"));
    EXPECT_FALSE(edit("EdtEspacement")->isReadOnly());
    const PlacementTrou propose = *conception->trous()[0].proposition;
    ASSERT_NE(propose.recul, 3);
    conception->BtnAppliquer->click();
    EXPECT_EQ(edit("EdtRecul")->text(), FloatToStrF(propose.recul, 3, 1, f));
    EXPECT_EQ(edit("EdtInclinaison")->text(), QString::number(propose.inclinaison));
    EXPECT_EQ(edit("EdtLongueurForation")->text(), FloatToStrF(profil(1).LongueurForee, 3, 1, f));
    action("Annuler1")->trigger();
    EXPECT_EQ(edit("EdtRecul")->text(), QStringLiteral("3,0"));

    action("Profildestrous1")->trigger();
    EXPECT_FALSE(edit("EdtRecul")->isReadOnly());
    EXPECT_TRUE(edit("EdtRecul")->toolTip().isEmpty());
    action("Cartedesbanquettes1")->trigger();
    EXPECT_TRUE(edit("EdtRecul")->isReadOnly());
    EXPECT_FALSE(edit("EdtBanquettePrevue")->isReadOnly());

    // Without a survey the target height is the one the next instrument text is read with.
    dialogs.questions.push_back(Reponse::Non);
    action("Fermer1")->trigger();
    EXPECT_FALSE(edit("EdtHauteurMire")->isReadOnly());
    EXPECT_TRUE(edit("EdtRecul")->isReadOnly());
}

} // namespace
} // namespace talvex
