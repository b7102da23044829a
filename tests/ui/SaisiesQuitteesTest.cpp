// A value typed into a field of the main window and left without Enter: committed as Enter
// commits it, or refused and the field given back the value held; never shown while the
// survey holds another.

#include "FenetreEssai.h"

#include "format/DateTexte.h"

#include <QApplication>
#include <QUndoStack>
#include <cmath>
#include <functional>

namespace talvex
{
namespace
{

class SaisiesQuittees : public FenetreEssai
{
protected:
    void SetUp() override
    {
        ouvreEssai({{1, 1}, {1, 2}, {1, 3}});
        fenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    }

    // The user typing `texte` over what the field shows; the focus stays in it.
    static void saisit(QLineEdit *champ, const QString &texte)
    {
        champ->setFocus();
        champ->selectAll();
        QTest::keyClicks(champ, texte);
        ASSERT_TRUE(champ->hasFocus());
    }

    const TProfil &profil(int index) const
    {
        return session().document().Releve()->ProfilTrous[index];
    }
    int etapes() const { return session().document().pile().count(); }
};

// Every field left by Tab takes its value as Enter would, in one step.
TEST_F(SaisiesQuittees, TabValideChaqueChamp)
{
    struct Cas {
        const char *champ;
        const char *texte;
        std::function<bool(const SessionReleve &)> pris;
    };
    const auto p = [](const SessionReleve &s) -> const TProfil & {
        return *s.presentation().profilCourant();
    };
    const Cas cas[] = {
        {"EdtRecul", "4", [&](auto &s) { return p(s).Recul == 4; }},
        {"EdtInclinaison", "5", [&](auto &s) { return p(s).Inclinaison == 5; }},
        {"EdtLongueurForation", "13", [&](auto &s) { return p(s).LongueurForee == 13; }},
        {"Edtsurforation", "1", [&](auto &s) { return std::abs(p(s).LongueurForee - 11) < 0.2; }},
        {"EdtEspacement", "6", [&](auto &s) { return p(s).Espacement == 6; }},
        {"EdtHauteurMire", "1,5", [&](auto &s) { return p(s).Hauteurmire == 1.5; }},
        {"EdtBanquettePrevue", "3.5",
         [](auto &s) { return s.document().BanquettePrevue() == 3.5; }},
        {"EdtDate", "02/03/2021",
         [](auto &s) { return s.document().Releve()->Date == JourDepuisDate(QDate(2021, 3, 2)); }},
        {"EdtChantier", "Les Sablons",
         [](auto &s) { return s.document().Releve()->Chantier == "Les Sablons"; }},
        {"EdtEmplacement", "Ouest",
         [](auto &s) { return s.document().Releve()->Emplacement == "Ouest"; }},
        {"EdtOrientation", "S10",
         [](auto &s) { return s.document().Releve()->Orientation == "S10"; }},
        {"EdtPalier", "P4", [](auto &s) { return s.document().Releve()->Palier == "P4"; }},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.champ);
        const int avant = etapes();
        saisit(edit(c.champ), QString::fromUtf8(c.texte));
        QTest::keyClick(edit(c.champ), Qt::Key_Tab);
        EXPECT_FALSE(edit(c.champ)->hasFocus());
        EXPECT_TRUE(c.pris(session()));
        EXPECT_EQ(etapes(), avant + 1);
    }
    EXPECT_EQ(edit("EdtRecul")->text(), "4,0");
    EXPECT_EQ(edit("EdtBanquettePrevue")->text(), "3,50");
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

// A value refused on leaving is told, and the field shows again what the survey holds.
TEST_F(SaisiesQuittees, UnRefusRendLaValeurTenue)
{
    struct Cas {
        const char *champ;
        const char *texte;
        const char *message;
        const char *rendu;
    };
    for (const Cas &c :
         {Cas{"EdtRecul", "x", "'x' n'est pas une valeur en virgule flottante correcte", "3,0"},
          Cas{"EdtInclinaison", "90",
              "Valeur refusée pour Incl : elle doit être comprise entre 0 et 89 degrés.", "0"},
          Cas{"EdtBanquettePrevue", "-1",
              "Banquette prévue (m) : '-1' doit être 0 (aucune) ou compris entre 0,5 et 20 m",
              "0,00"},
          Cas{"EdtDate", "32/01/2020", "'32/01/2020' n'est pas une date correcte", "15/03/2023"}}) {
        SCOPED_TRACE(c.champ);
        saisit(edit(c.champ), QString::fromUtf8(c.texte));
        QTest::keyClick(edit(c.champ), Qt::Key_Tab);
        EXPECT_EQ(dialogs.pris(), QStringList({"error: " + QString::fromUtf8(c.message)}));
        EXPECT_EQ(edit(c.champ)->text(), QString::fromUtf8(c.rendu));
    }
    // Enter is refused the same way.
    saisit(edit("EdtRecul"), QStringLiteral("-2"));
    QTest::keyClick(edit("EdtRecul"), Qt::Key_Return);
    EXPECT_EQ(dialogs.pris().size(), 1);
    EXPECT_EQ(edit("EdtRecul")->text(), "3,0");
    EXPECT_DOUBLE_EQ(courant().Recul, 3);
    EXPECT_EQ(etapes(), 0);
}

// Going through the fields without typing changes nothing; Enter then leaving is one step;
// a click on another field leaves the first as Tab does.
TEST_F(SaisiesQuittees, UneSeuleEtapeEtAucuneSansSaisie)
{
    edit("EdtDate")->setFocus();
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(etapes(), 0);

    saisit(edit("EdtRecul"), QStringLiteral("4"));
    QTest::keyClick(edit("EdtRecul"), Qt::Key_Return);
    QTest::keyClick(edit("EdtRecul"), Qt::Key_Tab);
    EXPECT_EQ(etapes(), 1);

    saisit(edit("EdtLongueurForation"), QStringLiteral("14"));
    QTest::mouseClick(edit("EdtChantier"), Qt::LeftButton);
    EXPECT_TRUE(edit("EdtChantier")->hasFocus());
    EXPECT_DOUBLE_EQ(courant().LongueurForee, 14);
    EXPECT_EQ(etapes(), 2);
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

// Choosing another profile with a value pending commits it into the profile it was typed
// for, before the fields show the next one; a refused one is told and the choice goes on.
TEST_F(SaisiesQuittees, UnAutreProfilAvecUneSaisieEnCours)
{
    saisit(edit("EdtRecul"), QStringLiteral("4"));
    QTest::mouseClick(combo("CBoxProfil"), Qt::LeftButton);
    if (QWidget *liste = QApplication::activePopupWidget())
        liste->close();
    choisit(combo("CBoxProfil"), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(profil(1).Recul, 4);
    EXPECT_EQ(session().presentation().IndexProfilCourant(), 2);
    EXPECT_EQ(edit("EdtRecul")->text(), "3,0");

    saisit(edit("EdtInclinaison"), QStringLiteral("x"));
    QTest::mouseClick(combo("CBoxProfil"), Qt::LeftButton);
    if (QWidget *liste = QApplication::activePopupWidget())
        liste->close();
    EXPECT_EQ(dialogs.pris(),
              QStringList({QStringLiteral("error: 'x' n'est pas une valeur entière correcte")}));
    choisit(combo("CBoxProfil"), QStringLiteral("3"));
    EXPECT_EQ(profil(2).Inclinaison, 0);
    EXPECT_EQ(session().presentation().IndexProfilCourant(), 3);
    EXPECT_EQ(edit("EdtInclinaison")->text(), "0");
    EXPECT_EQ(etapes(), 1);
}

// The map and the menus take no focus: a click on a hole or a command commits the value
// being typed first, into the profile whose fields show.
TEST_F(SaisiesQuittees, UnClicSurLaCarteOuUneCommandeValideDAbord)
{
    action("Cartedesbanquettes1")->trigger();
    saisit(edit("EdtEspacement"), QStringLiteral("6"));
    const OperationCanvas *numero = nullptr;
    for (const OperationCanvas &op : paintBox()->image().operations())
        if (!numero && op.type == OperationCanvas::Type::TextOut && op.texte == QStringLiteral("2"))
            numero = &op;
    ASSERT_NE(numero, nullptr);
    QTest::mouseClick(
        paintBox(), Qt::LeftButton, {},
        QPoint(numero->valeurs[0] + 4, numero->valeurs[1] + TrouCarte::HautNumero + 30));
    EXPECT_EQ(session().presentation().IndexProfilCourant(), 2);
    EXPECT_DOUBLE_EQ(profil(1).Espacement, 6);
    EXPECT_DOUBLE_EQ(profil(2).Espacement, 4);
    EXPECT_EQ(edit("EdtEspacement")->text(), "4,0");

    // Saved with what is typed.
    saisit(edit("EdtPalier"), QStringLiteral("P9"));
    dialogs.reponses.push_back(true);
    action("Enregistrer1")->trigger();
    EXPECT_EQ(session().document().Releve()->Palier, "P9");
    EXPECT_TRUE(session().document().ReleveEnregistre());
    EXPECT_EQ(dialogs.pris().size(), 1);

    // Left pending, as the window goes.
    saisit(edit("EdtRecul"), QStringLiteral("7"));
}

// A real box takes the focus from the field whose value it refuses: that is no second try.
class BoiteQuiPrendLeFocus : public ScriptedDialogs
{
public:
    void error(const QString &texte) override
    {
        ScriptedDialogs::error(texte);
        if (QWidget *champ = QApplication::focusWidget())
            champ->clearFocus();
    }
};

TEST_F(SaisiesQuittees, UnRefusNeSeRepetePasQuandLaBoitePrendLeFocus)
{
    BoiteQuiPrendLeFocus boite;
    fenetre = std::make_unique<TFPrincipale>(f, &boite);
    fenetre->show();
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    boite.fichiers.push_back(ecrit(ReleveEssai({{1, 1}, {1, 2}})));
    action("Chargerrelev1")->trigger();
    boite.pris();

    saisit(edit("EdtRecul"), QStringLiteral("x"));
    action("Vuededessus1")->trigger();
    EXPECT_EQ(boite.pris(), QStringList({QStringLiteral(
                                "error: 'x' n'est pas une valeur en virgule flottante correcte")}));
    action("Profildestrous1")->trigger();
    saisit(edit("EdtInclinaison"), QStringLiteral("y"));
    QTest::keyClick(edit("EdtInclinaison"), Qt::Key_Return);
    EXPECT_EQ(boite.pris().size(), 1);
    EXPECT_EQ(edit("EdtInclinaison")->text(), "0");
}

} // namespace
} // namespace talvex
