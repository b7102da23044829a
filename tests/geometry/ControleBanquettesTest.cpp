#include "geometry/ControleBanquettes.h"
#include "format/ErreurConversion.h"
#include "geometry/BanquetteProfondeur.h"
#include "geometry/GeometrieTrou.h"
#include "model/BandeBanquette.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace talvex;

namespace
{

// Vertical face at X = 10 from Z = 10 to 0; each hole a vertical hole at X = 10 + burden.
void Trou(TReleve &r, int index, int front, int trou, double banquette, double longueur)
{
    TProfil &p = r.ProfilTrous[index];
    p.NumeroFront = front;
    p.NumeroTrou = trou;
    p.LongueurForee = longueur;
    p.TeteTrou = {10 + banquette, 0, 10};
    for (int k = 1; k <= 6; ++k)
        p.PointsFront[k] = {10, 0, 12.0 - 2 * k};
    CalculPointTrou(0, p);
}

} // namespace

TEST(ControleBanquettes, EtatsParTrouDansLOrdreDesProfils)
{
    auto r = std::make_unique<TReleve>();
    Trou(*r, 1, 2, 1, 3.0, 10);
    Trou(*r, 2, 1, 7, 1.0, 10);
    Trou(*r, 3, 2, 2, 2.4, 10);
    Trou(*r, 4, 2, 3, -0.5, 10);
    Trou(*r, 5, 2, 4, 2.0, 0); // no drilled length yet: down to its last hole point
    Trou(*r, 6, 2, 5, 3.0, 10);
    // A single face point: nothing to measure in its plane, but the front's face in space.
    r->ProfilTrous[6].PointsFront[2] = {};
    const auto lignes = ControleFront(ContexteTir(*r), 2, {2.5, 0});
    ASSERT_EQ(lignes.size(), 5u);
    const EtatBanquette attendus[] = {EtatBanquette::Conforme, EtatBanquette::BanquetteFaible,
                                      EtatBanquette::HorsMassif, EtatBanquette::BanquetteFaible,
                                      EtatBanquette::Conforme};
    const int trous[] = {1, 2, 3, 4, 5};
    const int index[] = {1, 3, 4, 5, 6};
    for (size_t i = 0; i < lignes.size(); ++i) {
        EXPECT_EQ(lignes[i].etat, attendus[i]) << i;
        EXPECT_EQ(lignes[i].numeroTrou, trous[i]) << i;
        EXPECT_EQ(lignes[i].indexProfil, index[i]) << i;
    }
    EXPECT_NEAR(*lignes[0].banquetteMoyenne, 3, 1e-12);
    EXPECT_NEAR(*lignes[1].banquettePied, 2.4, 1e-12);
    EXPECT_TRUE(lignes[1].enDefaut());
    EXPECT_TRUE(lignes[2].enDefaut());
    EXPECT_FALSE(lignes[4].enDefaut());
    EXPECT_NEAR(lignes[3].minimum->banquette, 2, 1e-12);
    EXPECT_EQ(r->ProfilTrous[5].LongueurForee, 0); // the survey is left as it was
    // At the threshold exactly: still conforming.
    EXPECT_EQ(ControleFront(ContexteTir(*r), 2, {2.4, 0})[1].etat, EtatBanquette::Conforme);
    EXPECT_EQ(ControleReleve(ContexteTir(*r), {2.5, 0}).size(), 6u);
}

// A file may hold any figure: a hole of 1e11 m is refused by name instead of walked, and
// figures that overflow give no verdict of conformity.
TEST(ControleBanquettes, FiguresHorsDePortee)
{
    auto r = std::make_unique<TReleve>();
    Trou(*r, 1, 2, 7, 3.0, 1e11);
    const QString message = QStringLiteral("Front 2, profil 7 : la longueur forée de "
                                           "100000000000 m dépasse les 1000 m qu'un trou peut "
                                           "avoir");
    try {
        ControleReleve(ContexteTir(*r), {2.5, 0});
        ADD_FAILURE();
    } catch (const ErreurConversion &e) {
        EXPECT_EQ(e.message(), message);
    }

    Trou(*r, 1, 2, 7, 1e200, 10);
    const LigneControle ligne = ControleReleve(ContexteTir(*r), {2.5, 0}).front();
    EXPECT_EQ(ligne.etat, EtatBanquette::NonCalculable);
    EXPECT_TRUE(ligne.enDefaut());
}

TEST(ControleBanquettes, ReleveVideEtSeuilParDefaut)
{
    auto r = std::make_unique<TReleve>();
    EXPECT_TRUE(ControleReleve(ContexteTir(*r), {}).empty());
    EXPECT_EQ(SeuilParDefaut(0), 0);
    EXPECT_EQ(SeuilParDefaut(3.5), 3);
    EXPECT_EQ(SeuilParDefaut(0.3), 0);
}
