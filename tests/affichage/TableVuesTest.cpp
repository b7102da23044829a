#include "affichage/TableVues.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace talvex
{

// The window and the companion index their own tables by the view: each row sits at its
// view's place, and every name a user types or a test finds is taken once; every view prints.
TEST(TableVues, ChaqueVueASaPlaceEtSesNomsUniques)
{
    std::set<std::string> noms, actions, pages;
    for (std::size_t i = 0; i < TableVues().size(); ++i) {
        const DescriptionVue &d = TableVues()[i];
        EXPECT_EQ(static_cast<std::size_t>(d.vue), i) << d.nom;
        EXPECT_EQ(&DescriptionDe(d.vue), &d) << d.nom;
        EXPECT_EQ(VueNommee(QString::fromLatin1(d.nom)), &d) << d.nom;
        EXPECT_TRUE(noms.insert(d.nom).second) << d.nom;
        EXPECT_TRUE(actions.insert(d.action).second) << d.action;
        EXPECT_TRUE(*d.page != '\0' && pages.insert(d.page).second) << d.page;
        EXPECT_EQ(VueDeLaPage(QString::fromLatin1(d.page)), &d) << d.page;
    }
    EXPECT_EQ(VueNommee(QStringLiteral("Profil")), nullptr);
    EXPECT_EQ(VueNommee(QString()), nullptr);
    EXPECT_EQ(VueDeLaPage(QStringLiteral("tableau")), nullptr);
    EXPECT_EQ(VueDeLaPage(QString()), nullptr);
}

TEST(TableVues, LeMessageNommeChaqueVue)
{
    EXPECT_EQ(NomsVues(QStringLiteral("--view")),
              QStringLiteral("--view profil, --view dessus, --view carte ou --view 3d"));
}

} // namespace talvex
