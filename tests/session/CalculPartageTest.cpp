#include "PorteCalcul.h"
#include "ScriptedDialogs.h"

#include "session/SessionReleve.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace talvex
{
namespace
{

// What a design says of each hole, to compare two designs.
std::vector<std::pair<std::optional<PlacementTrou>, RaisonSansProposition>>
Verdicts(const std::any &c)
{
    std::vector<std::pair<std::optional<PlacementTrou>, RaisonSansProposition>> v;
    for (const ConceptionTrou &t : std::any_cast<const ConceptionDuFront &>(c).trous)
        v.emplace_back(t.proposition, t.raison);
    return v;
}

class CalculPartageEssai : public ::testing::Test
{
protected:
    CalculPartageEssai()
    {
        session.OuvrirFichier(QStringLiteral(TALVEX_SAMPLES "/sample.rel"), dialogs, QString());
        dialogs.pris();
    }
    DocumentTir &document() { return session.document(); }
    CalculPartage &conceptions() { return document().calculConceptions(); }

    FormatSettings f = FormatSettings::francais();
    ScriptedDialogs dialogs;
    SessionReleve session{f};
    PorteCalcul porte{conceptions()};
    QSignalSpy prets{&conceptions(), &CalculPartage::pret};
    QSignalSpy arretes{&conceptions(), &CalculPartage::arrete};
};

// Made in its thread, the design is the one made in place; of two asked, only the last is
// told; one stopped is told as stopped, never as made; asked in place meanwhile, the one under
// way is waited for rather than made twice.
TEST_F(CalculPartageEssai, LaDerniereDemandeSeuleEstDite)
{
    const ConceptionDuFront surPlace = CalculConception(document().contexte(), 2);
    porte.ferme();
    EXPECT_EQ(conceptions().demande(1), nullptr);
    EXPECT_EQ(conceptions().demande(2), nullptr);
    EXPECT_TRUE(conceptions().enCours(2));
    EXPECT_FALSE(conceptions().enCours(1));
    porte.laissePasser([](const ContexteTir &, int) { return true; });
    ASSERT_TRUE(porte.attendSortis(2));
    ASSERT_EQ(prets.size(), 1);
    EXPECT_EQ(prets[0][0].toInt(), 2);
    EXPECT_EQ(conceptions().connu(1), nullptr);
    ASSERT_NE(conceptions().connu(2), nullptr);
    EXPECT_EQ(Verdicts(*conceptions().connu(2)), Verdicts(std::any(surPlace)));
    // Known, it is read, not made again.
    EXPECT_NE(conceptions().demande(2), nullptr);
    EXPECT_EQ(porte.entres(), 2);

    porte.ferme();
    EXPECT_EQ(conceptions().demande(1), nullptr);
    conceptions().annule();
    ASSERT_EQ(arretes.size(), 1);
    EXPECT_EQ(arretes[0][0].toInt(), 1);
    EXPECT_FALSE(conceptions().enCours(1));
    porte.laissePasser([](const ContexteTir &, int) { return true; });
    ASSERT_TRUE(porte.attendSortis(3));
    EXPECT_EQ(prets.size(), 1);
    EXPECT_EQ(conceptions().connu(1), nullptr);

    porte.ferme();
    EXPECT_EQ(conceptions().demande(1), nullptr);
    porte.laissePasser([](const ContexteTir &, int) { return true; });
    EXPECT_FALSE(std::any_cast<const ConceptionDuFront &>(conceptions().attendu(1)).trous.empty());
    EXPECT_EQ(porte.entres(), 4);
}

// A design made from an earlier version of the blast is dropped: the document changed while it
// was being made.
TEST_F(CalculPartageEssai, UneConceptionDUneVersionPasseeEstOubliee)
{
    porte.ferme();
    EXPECT_EQ(conceptions().demande(1), nullptr);
    document().modifieParametre(&ParametresTir::reculMaximal, 9);
    EXPECT_FALSE(conceptions().enCours(1));
    porte.laissePasser([](const ContexteTir &, int) { return true; });
    ASSERT_TRUE(porte.attendSortis(1));
    EXPECT_EQ(prets.size(), 0);
    EXPECT_EQ(conceptions().connu(1), nullptr);

    // Asked again, it is made from the blast as it now stands.
    conceptions().demande(1);
    ASSERT_TRUE(porte.attendSortis(2));
    ASSERT_NE(conceptions().connu(1), nullptr);
    EXPECT_EQ(Verdicts(*conceptions().connu(1)),
              Verdicts(std::any(CalculConception(document().contexte(), 1))));
}

// The check and plan stop at the next hole once asked to, as the design does, so that a
// stopped or outdated computation never runs on beside the one that replaced it.
TEST_F(CalculPartageEssai, LeControleSArreteQuandOnLeDemande)
{
    std::atomic<bool> arret = true;
    EXPECT_THROW(CalculResultats(document().contexte(), &arret), ConceptionInterrompue);
    arret = false;
    EXPECT_FALSE(CalculResultats(document().contexte(), &arret).controle.empty());
}

} // namespace
} // namespace talvex
