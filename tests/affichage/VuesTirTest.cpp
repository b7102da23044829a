// The view objects of the table, on the sample survey and its blast parameters.

#include "affichage/TableVues.h"
#include "affichage/VueCarteBanquettes.h"
#include "affichage/VueProfilDesTrous.h"
#include "canvas/RecordingCanvas.h"
#include "files/ChargementReleve.h"
#include "files/FichierParametres.h"
#include "print/PageTableau.h"

#include <gtest/gtest.h>

#include <memory>

namespace talvex
{
namespace
{

const FormatSettings fr = FormatSettings::francais();

ContexteTir Echantillon()
{
    auto releve = std::make_unique<TReleve>();
    ChargeReleve(QStringLiteral(TALVEX_SAMPLES "/sample.rel"), FormatReleve::Releve, *releve, fr);
    return ContexteTir(*releve, ChargementParametres(QStringLiteral(TALVEX_SAMPLES "/sample.tir")));
}

// The first hole of front 1, as the window shows it after choosing it.
EtatVue Choisi(const ContexteTir &contexte)
{
    EtatVue etat;
    etat.front = 1;
    etat.indexProfil = PremierProfilDuFront(contexte.releve(), 1);
    return etat;
}

RecordingCanvas Dessin(VueTir &vue, const ContexteTir &contexte, const EtatVue &etat)
{
    RecordingCanvas canvas(LargeurDessin, HauteurDessin);
    vue.dessine(canvas, contexte, etat, fr);
    return canvas;
}

// Every view starts its picture by clearing the whole drawing: the window drops what lay under
// it, so the picture held never grows with redraws.
TEST(VuesTir, ChaqueVueEffaceToutLeDessinDAbord)
{
    const ContexteTir contexte = Echantillon();
    for (const DescriptionVue &d : TableVues()) {
        const std::unique_ptr<VueTir> vue = d.fabrique();
        const RecordingCanvas dessin = Dessin(*vue, contexte, Choisi(contexte));
        const QStringList lignes = dessin.lignes();
        const auto efface = lignes.indexOf(QStringLiteral("FillRect 0 0 772 718"));
        ASSERT_GE(efface, 0) << d.nom;
        for (qsizetype i = 0; i < efface; ++i)
            EXPECT_FALSE(lignes[i].startsWith(QLatin1String("LineTo")) ||
                         lignes[i].startsWith(QLatin1String("TextOut")))
                << d.nom << " " << lignes[i].toStdString();
        EXPECT_GT(lignes.size(), efface + 10) << d.nom;
    }
}

// Each view prints one page, turned as its picture is; a front that no profile belongs to, or
// no hole chosen, prints nothing and says why.
TEST(VuesTir, ChaqueVueImprimeSaPageOuDitPourquoiPas)
{
    const ContexteTir contexte = Echantillon();
    const Orientation attendue[] = {Orientation::Portrait, Orientation::Portrait,
                                    Orientation::Landscape, Orientation::Landscape};
    static_assert(std::size(attendue) == static_cast<std::size_t>(Vue::Vue3D) + 1);
    for (const DescriptionVue &d : TableVues()) {
        const std::unique_ptr<VueTir> vue = d.fabrique();
        const PageVue page = vue->page(contexte, Choisi(contexte), fr);
        ASSERT_TRUE(page.refus.isEmpty()) << d.nom << page.refus.toStdString();
        EXPECT_EQ(page.orientation, attendue[static_cast<std::size_t>(d.vue)]) << d.nom;
        RecordingCanvas feuille(4724, 6780);
        Page p(feuille, 236.22, 236.22);
        page.imprime(p);
        EXPECT_GT(feuille.operations().size(), 20u) << d.nom;

        EtatVue aucun;
        aucun.front = 9;
        const PageVue refus = vue->page(contexte, aucun, fr);
        EXPECT_FALSE(refus.imprime) << d.nom;
        EXPECT_TRUE(refus.refus.contains(QStringLiteral("9")))
            << d.nom << refus.refus.toStdString();
    }
}

// The hole chosen is drawn in red as its details show it; a redraw for the planned burden or a
// proposal leaves it out, and the proposal is drawn dashed over the profile.
TEST(VuesTir, LeProfilSouligneSonTrouEtMontreLaProposition)
{
    const ContexteTir contexte = Echantillon();
    VueProfilDesTrous vue;
    EtatVue etat = Choisi(contexte);
    const QString rouge = QStringLiteral("PenColor 0000FF");
    const QStringList souligne = Dessin(vue, contexte, etat).lignes();
    etat.trouDetaille = false;
    const QStringList sans = Dessin(vue, contexte, etat).lignes();
    EXPECT_EQ(souligne.mid(0, sans.size()), sans);
    EXPECT_TRUE(souligne.mid(sans.size()).contains(rouge));
    EXPECT_FALSE(sans.contains(QStringLiteral("PenStyle Dash")));
    const TProfil &p = contexte.releve().ProfilTrous[etat.indexProfil];
    etat.proposition = PlacementTrou{p.Recul + 1, p.Inclinaison + 5, p.LongueurForee, {}, {}};
    const QStringList avec = Dessin(vue, contexte, etat).lignes();
    EXPECT_TRUE(avec.contains(QStringLiteral("PenStyle Dash")));
    EXPECT_GT(avec.size(), sans.size());

    // A front without holes shows none: the drawing is only cleared.
    EXPECT_EQ(Dessin(vue, contexte, EtatVue{}).operations().size(), 2u);
}

// A click finds the hole whose charged part the map drew last, and nothing beside it.
TEST(VuesTir, LaCarteTrouveLeTrouClique)
{
    const ContexteTir contexte = Echantillon();
    VueCarteBanquettes vue;
    const EtatVue etat = Choisi(contexte);
    // Before any picture there is nothing to find.
    EXPECT_EQ(vue.trouSous({LargeurDessin / 2, HauteurDessin / 2}), 0);
    RecordingCanvas canvas(LargeurDessin, HauteurDessin);
    const std::vector<TrouCarte> trous =
        DessineCarteBanquettes(canvas, contexte, 1, ParametresCarteDe(contexte.parametres()), fr);
    ASSERT_FALSE(trous.empty());
    Dessin(vue, contexte, etat);
    for (const TrouCarte &t : trous) {
        ASSERT_FALSE(t.points.empty());
        EXPECT_EQ(vue.trouSous(t.points.front()), t.indexProfil);
    }
    EXPECT_EQ(vue.trouSous({0, 0}), 0);
}

} // namespace
} // namespace talvex
