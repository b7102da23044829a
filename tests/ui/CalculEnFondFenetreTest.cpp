#include "FenetreEssai.h"
#include "PorteCalcul.h"
#include "format/ErreurConversion.h"
#include "ui/TFConceptionFront.h"
#include "ui/TFControleBanquettes.h"
#include "ui/TFPlanChargement.h"

#include <QTableWidget>

#include <stdexcept>

namespace talvex
{
namespace
{

// The check, plan and design windows open over front 1 (three holes) and front 2 (one), with
// their computations counted and held at will.
class CalculEnFondFenetre : public FenetreEssai
{
protected:
    CalculEnFondFenetre()
    {
        ouvreEssai({{1, 1}, {1, 2}, {1, 3}, {2, 4}});
        tape(edit("EdtBanquettePrevue"), QStringLiteral("3.5"));
        for (const char *nom :
             {"Controledesbanquettes1", "Plandechargement1", "Conceptiondufront1"})
            action(nom)->trigger();
        controle =
            fenetre->findChild<TFControleBanquettes *>(QStringLiteral("FControleBanquettes"));
        plan = fenetre->findChild<TFPlanChargement *>(QStringLiteral("FPlanChargement"));
        conception = fenetre->findChild<TFConceptionFront *>(QStringLiteral("FConceptionFront"));
    }

    static QString titre(QWidget *w)
    {
        return w->findChild<QLabel *>(QStringLiteral("LabelFront"))->text();
    }
    static int lignes(QWidget *w) { return w->findChild<QTableWidget *>()->rowCount(); }
    static QWidget *attente(QWidget *w)
    {
        return w->findChild<QWidget *>(QStringLiteral("AttenteCalcul"));
    }
    void seuil(const QString &texte) { tape(controle->EdtSeuil, texte); }
    std::vector<EtatBanquette> etats(const std::vector<LigneControle> &l) const
    {
        std::vector<EtatBanquette> e;
        for (const LigneControle &ligne : l)
            e.push_back(ligne.etat);
        return e;
    }
    // The check of front 1 as the blast now stands, made in place.
    std::vector<EtatBanquette> etatsAttendus() const
    {
        return etats(CalculResultats(session().document().contexte()).controleDuFront(1));
    }
    static PorteCalcul::Filtre SeuilDe(double s)
    {
        return [s](const ContexteTir &c, int) { return c.parametres().seuil == s; };
    }
    static bool Tous(const ContexteTir &, int) { return true; }

    PorteCalcul resultats{session().document().calculResultats()};
    PorteCalcul conceptions{session().document().calculConceptions()};
    TFControleBanquettes *controle = nullptr;
    TFPlanChargement *plan = nullptr;
    TFConceptionFront *conception = nullptr;
};

// One computation of the check and plan feeds both windows, once per change; the design of a
// front is made once per change too, and read again when the front is chosen back.
TEST_F(CalculEnFondFenetre, UnCalculPourToutesLesFenetres)
{
    EXPECT_EQ(resultats.entres(), 1);
    EXPECT_EQ(conceptions.entres(), 1);
    EXPECT_EQ(lignes(controle), 3);
    EXPECT_EQ(lignes(plan), 3);
    EXPECT_EQ(conception->trous().size(), 3u);

    seuil(QStringLiteral("2"));
    EXPECT_EQ(resultats.entres(), 2);
    EXPECT_EQ(conceptions.entres(), 2);
    EXPECT_EQ(etats(controle->lignes()), etatsAttendus());
    EXPECT_EQ(lignes(plan), 3);

    choisit(combo("CBoxFront"), QStringLiteral("2"));
    choisit(combo("CBoxFront"), QStringLiteral("1"));
    EXPECT_EQ(resultats.entres(), 2);
    EXPECT_EQ(conceptions.entres(), 3);
    for (QWidget *w : std::initializer_list<QWidget *>{controle, plan, conception})
        EXPECT_EQ(titre(w), QStringLiteral("Front 1")) << w->objectName().toStdString();
}

// Changed again while the check is being made, the blast's last state wins: the result of the
// earlier one is never shown, and the windows answer meanwhile.
TEST_F(CalculEnFondFenetre, UnResultatPerimeEstOublie)
{
    resultats.ferme();
    seuil(QStringLiteral("2"));
    EXPECT_EQ(titre(controle), QStringLiteral("Front 1 : contrôle en cours…"));
    EXPECT_EQ(titre(plan), QStringLiteral("Front 1 : plan en cours…"));
    EXPECT_EQ(lignes(controle), 0);
    EXPECT_EQ(lignes(plan), 0);
    // Held, it is not started again for another front: the windows say which they wait for.
    choisit(combo("CBoxFront"), QStringLiteral("2"));
    EXPECT_EQ(titre(controle), QStringLiteral("Front 2 : contrôle en cours…"));
    choisit(combo("CBoxFront"), QStringLiteral("1"));
    EXPECT_EQ(resultats.entres(), 2);

    seuil(QStringLiteral("20")); // above every burden: every hole in red
    resultats.laissePasser(SeuilDe(2));
    ASSERT_TRUE(resultats.attendSortis(2));
    EXPECT_EQ(titre(controle), QStringLiteral("Front 1 : contrôle en cours…"));
    EXPECT_EQ(lignes(controle), 0);

    resultats.laissePasser(Tous);
    ASSERT_TRUE(resultats.attendSortis(3));
    EXPECT_EQ(titre(controle), QStringLiteral("Front 1"));
    EXPECT_EQ(titre(plan), QStringLiteral("Front 1"));
    EXPECT_EQ(etats(controle->lignes()), etatsAttendus());
    EXPECT_EQ(controle->lignes().front().etat, EtatBanquette::BanquetteFaible);
    EXPECT_EQ(lignes(plan), 3);
}

// Past half a second a window shows its progress with "Annuler"; "Annuler" stops the check for
// both windows that read it, which say so rather than show figures of another state; the next
// change asks again.
TEST_F(CalculEnFondFenetre, AnnulerArreteLeCalcul)
{
    resultats.ferme();
    conceptions.ferme();
    seuil(QStringLiteral("2"));
    EXPECT_FALSE(attente(controle)->isVisible());
    for (QWidget *w : std::initializer_list<QWidget *>{controle, plan, conception})
        QTRY_VERIFY_WITH_TIMEOUT(attente(w)->isVisible(), 5000);
    EXPECT_FALSE(conception->BtnAppliquer->isEnabled());

    attente(controle)->findChild<QPushButton *>(QStringLiteral("BtnAnnulerCalcul"))->click();
    EXPECT_EQ(titre(controle), QStringLiteral("Front 1 : contrôle annulé"));
    EXPECT_EQ(titre(plan), QStringLiteral("Front 1 : plan annulé"));
    EXPECT_FALSE(attente(controle)->isVisible());
    EXPECT_FALSE(attente(plan)->isVisible());
    // The design is a computation of its own, still under way.
    EXPECT_EQ(titre(conception), QStringLiteral("Front 1 : conception en cours…"));
    attente(conception)->findChild<QPushButton *>(QStringLiteral("BtnAnnulerCalcul"))->click();
    EXPECT_EQ(titre(conception), QStringLiteral("Front 1 : conception annulée"));
    EXPECT_TRUE(conception->trous().empty());

    resultats.laissePasser(Tous);
    conceptions.laissePasser(Tous);
    ASSERT_TRUE(resultats.attendSortis(2));
    EXPECT_EQ(titre(controle), QStringLiteral("Front 1 : contrôle annulé"));
    EXPECT_EQ(lignes(controle), 0);

    choisit(combo("CBoxFront"), QStringLiteral("2"));
    EXPECT_EQ(titre(controle), QStringLiteral("Front 2"));
    EXPECT_EQ(lignes(plan), 1);
    EXPECT_EQ(conception->trous().size(), 1u);
    EXPECT_TRUE(conception->BtnAppliquer->isEnabled());
}

// An error inside the computation's thread does not end the program: the windows that await
// its figures say it, and the next change computes again.
TEST_F(CalculEnFondFenetre, UneErreurDuCalculEstDite)
{
    CalculPartage &calcul = session().document().calculResultats();
    calcul.setCalcul([suite = calcul.calcul()](const ContexteTir &c, int cle,
                                               const SuiviConception &s) -> std::any {
        if (c.parametres().seuil == 2)
            throw std::out_of_range("indice 0 hors des bornes");
        return suite(c, cle, s);
    });
    seuil(QStringLiteral("2"));
    QTRY_COMPARE_WITH_TIMEOUT(titre(controle), QStringLiteral("Front 1 : indice 0 hors des bornes"),
                              5000);
    EXPECT_EQ(titre(plan), QStringLiteral("Front 1 : indice 0 hors des bornes"));
    EXPECT_EQ(lignes(controle), 0);
    EXPECT_THROW(calcul.attendu(0), ErreurConversion);

    seuil(QStringLiteral("2.5"));
    QTRY_COMPARE_WITH_TIMEOUT(titre(controle), QStringLiteral("Front 1"), 5000);
    EXPECT_EQ(lignes(controle), 3);
}

} // namespace
} // namespace talvex
