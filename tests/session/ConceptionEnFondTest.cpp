#include "ScriptedDialogs.h"

#include "canvas/RecordingCanvas.h"
#include "session/ConceptionEnFond.h"
#include "session/SessionReleve.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace talvex
{
namespace
{

// What a design says of each hole, to compare two designs.
std::vector<std::pair<std::optional<PlacementTrou>, RaisonSansProposition>>
Verdicts(const ConceptionDuFront &c)
{
    std::vector<std::pair<std::optional<PlacementTrou>, RaisonSansProposition>> v;
    for (const ConceptionTrou &t : c.trous)
        v.emplace_back(t.proposition, t.raison);
    return v;
}

class ConceptionFond : public ::testing::Test
{
protected:
    ConceptionFond()
    {
        session.OuvrirFichier(QStringLiteral(TALVEX_SAMPLES "/sample.rel"), dialogs, QString());
        dialogs.pris();
    }
    const DocumentTir &document() { return session.document(); }

    FormatSettings f = FormatSettings::francais();
    ScriptedDialogs dialogs;
    SessionReleve session{f};
    ConceptionEnFond travail;
    QSignalSpy termines{&travail, &ConceptionEnFond::termine};
};

// Made in its thread from copies, the design is the one made in place; of two started, only
// the last is told; one stopped is never told.
TEST_F(ConceptionFond, LaDerniereDemandeSeuleEstDite)
{
    const ConceptionDuFront surPlace = CalculConception(document().contexte(), 2);
    travail.lance(document(), 1);
    travail.lance(document(), 2);
    ASSERT_TRUE(termines.wait(20000));
    EXPECT_FALSE(termines.wait(300));
    ASSERT_EQ(termines.size(), 1);
    EXPECT_EQ(termines[0][0].toInt(), 2);
    EXPECT_EQ(termines[0][1].toULongLong(), document().version());
    EXPECT_EQ(Verdicts(termines[0][2].value<ConceptionDuFront>()), Verdicts(surPlace));

    travail.lance(document(), 1);
    travail.arrete();
    EXPECT_FALSE(travail.enCours());
    EXPECT_FALSE(termines.wait(300));
}

// The window may wait a little for it; a design of an earlier version of the blast is dropped.
TEST_F(ConceptionFond, UneConceptionDUneVersionPasseeEstOubliee)
{
    travail.lance(document(), 1);
    const auto faite = travail.attend(20000);
    ASSERT_TRUE(faite);
    EXPECT_FALSE(faite->trous.empty());
    EXPECT_FALSE(travail.enCours());
    EXPECT_FALSE(termines.wait(100));

    const quint64 version = document().version();
    session.document().modifieParametre(&ParametresTir::reculMaximal, 9);
    session.document().conserveConception(1, *faite, version);
    EXPECT_EQ(document().conceptionConnue(1), nullptr);
    session.document().conserveConception(1, *faite, document().version());
    EXPECT_NE(document().conceptionConnue(1), nullptr);
}

} // namespace
} // namespace talvex
