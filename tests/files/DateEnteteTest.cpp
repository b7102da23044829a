#include "files/DateEntete.h"
#include "format/DateTexte.h"

#include <gtest/gtest.h>

using namespace talvex;

// A date of another machine's format is read with a warning; an unreadable one becomes
// today's, also with a warning; the settings' own format reads silently, as it always did.
TEST(DateEntete, FormatDuSystemePuisFormatsDeSecoursPuisAujourdhui)
{
    const QDate aujourdhui(2026, 12, 15);
    const QDate noel(2010, 12, 25);
    const FormatSettings fr = FormatSettings::francais();
    const FormatSettings en = FormatSettings::anglais();
    const struct {
        const FormatSettings &f;
        const char *texte;
        QDate date;
        bool avertissement;
    } cas[] = {
        {fr, "25/12/2010", noel, false},
        {fr, "25/12/10", noel, false}, // the settings' format keeps its two-digit years
        {fr, "12/25/2010", noel, true},
        {fr, "2010-12-25", noel, true},
        {fr, "31/02/2024", aujourdhui, true},
        {fr, "", aujourdhui, true},
        {fr, "25.12.2010", aujourdhui, true},
        {en, "12/25/2010", noel, false},
        {en, "3/4/2024", QDate(2024, 3, 4), false},
        {en, "25/12/2010", noel, true},
        {en, "2010-12-25", noel, true},
        {en, "31/02/2024", aujourdhui, true},
        {en, "25/12/10", aujourdhui, true}, // a two-digit year is not trusted in a fallback
    };
    for (const auto &c : cas) {
        const DateEntete lue = LectureDateEntete(QString::fromLatin1(c.texte), c.f, aujourdhui);
        EXPECT_EQ(DateDepuisJour(lue.jour), c.date)
            << c.texte << " " << c.f.formatDateCourt.toStdString();
        EXPECT_EQ(!lue.avertissement.isEmpty(), c.avertissement) << c.texte;
    }
}

TEST(DateEntete, LAvertissementCiteLaDateEtDitCeQuiEnEstFait)
{
    const FormatSettings fr = FormatSettings::francais();
    const QDate aujourdhui(2026, 12, 15);
    EXPECT_EQ(LectureDateEntete(QStringLiteral("12/25/2010"), fr, aujourdhui).avertissement,
              QStringLiteral("la date « 12/25/2010 » ne suit pas le format de date du système ; "
                             "elle est lue comme le 25/12/2010."));
    EXPECT_EQ(LectureDateEntete(QStringLiteral("31/02/2024\x1b"), fr, aujourdhui).avertissement,
              QStringLiteral("la date « 31/02/2024\\x1b » est illisible ; elle est remplacée par "
                             "la date du jour (15/12/2026)."));
}
