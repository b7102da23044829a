#include "FenetreEssai.h"

#include "canvas/RecordingCanvas.h"
#include "session/MessagesPrincipale.h"
#include "ui/TFControleBanquettes.h"

#include <algorithm>
#include <optional>

namespace talvex
{
namespace
{

using Type = OperationCanvas::Type;

class CarteFenetre : public FenetreEssai
{
protected:
    // Front 1: three vertical holes 5 m behind the crest, on lines of Y 4 m apart; front 2:
    // one. The map of front 1 shown. Hole 2 may be given no drilled length.
    void ouvreCarte(double longueurTrou2 = 12)
    {
        TReleve r = ReleveEssai({{1, 1}, {1, 2}, {1, 3}, {2, 4}});
        r.ProfilTrous[2].LongueurForee = longueurTrou2;
        ouvre(ecrit(r));
        dialogs.pris();
        tape(edit("EdtBanquettePrevue"), QStringLiteral("5"));
        action("Cartedesbanquettes1")->trigger();
    }

    int nombre(Type type) const
    {
        const auto &ops = paintBox()->image().operations();
        return static_cast<int>(std::count_if(ops.begin(), ops.end(),
                                              [type](const auto &op) { return op.type == type; }));
    }

    // Where the number of `trou` is written on the map.
    std::optional<QPoint> numero(int trou) const
    {
        for (const OperationCanvas &op : paintBox()->image().operations())
            if (op.type == Type::TextOut && op.texte == QString::number(trou))
                return QPoint(op.valeurs[0], op.valeurs[1]);
        return std::nullopt;
    }

    bool contient(const QString &ligne) const
    {
        return paintBox()->image().lignes().contains(ligne);
    }
};

TEST_F(CarteFenetre, MenuEtVueRetenue)
{
    action("Cartedesbanquettes1")->trigger();
    EXPECT_EQ(dialogs.pris(), QStringList({"message: " + MessagesPrincipale::M4}));

    ouvreCarte();
    EXPECT_EQ(session().presentation().vue(), Vue::Carte);
    EXPECT_EQ(controle<QLabel>("Label11")->text(), QStringLiteral("Détail relevé"));
    // Two strips of two face points a side: four triangles each, and the legend's squares.
    EXPECT_EQ(nombre(Type::Polygon), 8 + 3);
    EXPECT_TRUE(numero(3).has_value());
    EXPECT_FALSE(numero(4).has_value());
    EXPECT_TRUE(contient(QStringLiteral("TextOut 58 692 \"moins de 4,5 m\"")));

    // Kept through a repaint, redrawn for another front and another planned burden.
    paintBox()->repaint();
    EXPECT_EQ(nombre(Type::Polygon), 11);
    choisit(combo("CBoxFront"), QStringLiteral("2"));
    EXPECT_EQ(nombre(Type::Polygon), 2 + 3);
    EXPECT_TRUE(numero(4).has_value());
    tape(edit("EdtBanquettePrevue"), QStringLiteral("3"));
    EXPECT_TRUE(contient(QStringLiteral("TextOut 58 692 \"moins de 2,5 m\"")));
    EXPECT_EQ(session().presentation().vue(), Vue::Carte);
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

// The stemming of the burden check shortens the charged parts drawn; undoing an edit of a
// hole moves it on the map.
TEST_F(CarteFenetre, SuitLeBourrageEtLeReleve)
{
    ouvreEssai({{1, 1}, {1, 2}, {1, 3}, {2, 4}});
    session().ChoisitProfil(1, 2, dialogs);
    tape(edit("EdtRecul"), QStringLiteral("5"));
    session().document().modifieParametre(&ParametresTir::bourrage, 0.0);
    action("Cartedesbanquettes1")->trigger();
    const QPoint recule = *numero(2);

    action("Controledesbanquettes1")->trigger();
    auto *controleFenetre =
        fenetre->findChild<TFControleBanquettes *>(QStringLiteral("FControleBanquettes"));
    ASSERT_NE(controleFenetre, nullptr);
    tape(controleFenetre->EdtBourrage, QStringLiteral("4"));
    EXPECT_DOUBLE_EQ(session().document().Bourrage(), 4);
    EXPECT_GT(numero(2)->y(), recule.y());
    EXPECT_EQ(numero(2)->x(), recule.x());

    tape(controleFenetre->EdtBourrage, QStringLiteral("0"));
    EXPECT_EQ(*numero(2), recule);
    action("Annuler1")->trigger();
    EXPECT_EQ(session().presentation().vue(), Vue::Carte);
    EXPECT_NE(*numero(2), recule);
}

// A click on a hole shows its profile as the selectors do; a click beside every hole does
// nothing. The hole has no drilled length and was never shown: its planned burden's line
// runs to its default length all the same.
TEST_F(CarteFenetre, ClicSurUnTrouMontreSonProfil)
{
    ouvreCarte(0);
    const QPoint haut = *numero(2) + QPoint(4, TrouCarte::HautNumero);
    QTest::mouseClick(paintBox(), Qt::LeftButton, {}, QPoint(haut.x() + 40, haut.y() + 30));
    EXPECT_EQ(session().presentation().vue(), Vue::Carte);

    QTest::mouseClick(paintBox(), Qt::LeftButton, {}, haut + QPoint(2, 30));
    EXPECT_EQ(session().presentation().vue(), Vue::Profil);
    EXPECT_EQ(courant().NumeroTrou, 2);
    EXPECT_EQ(combo("CBoxProfil")->currentText(), QStringLiteral("2"));
    EXPECT_EQ(combo("CBoxProfil")->count(), 3);
    EXPECT_EQ(controle<QLabel>("Label11")->text(), QStringLiteral("Détail Profil"));
    EXPECT_EQ(nombre(Type::Polygon), 0);

    // Drawn as when picked from the list, the planned burden's line with it.
    const QStringList parClic = paintBox()->image().lignes();
    const qsizetype orange = parClic.indexOf(QStringLiteral("PenColor 008CFF"));
    ASSERT_GE(orange, 0);
    EXPECT_NE(parClic.value(orange + 2).mid(7), parClic.value(orange + 3).mid(7));
    action("Cartedesbanquettes1")->trigger();
    choisit(combo("CBoxProfil"), QStringLiteral("2"));
    EXPECT_EQ(paintBox()->image().lignes(), parClic);
    EXPECT_TRUE(dialogs.pris().isEmpty());
}

} // namespace
} // namespace talvex
