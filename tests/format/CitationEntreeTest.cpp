/*
 * Checks how input text is made fit to be quoted in a message: control and direction characters
 * become visible escapes, and long text is cut and ends with an ellipsis. The first test calls the
 * quoting function directly; the second reaches it through a failed number conversion.
 */
#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"

#include <gtest/gtest.h>

using namespace talvex;

TEST(CitationEntree, EchappeLesControlesEtCoupeLesLonguesLignes)
{
    const QString longue = QString(200, QLatin1Char('7'));
    const qsizetype n = LongueurCitationMaximale;
    const struct {
        QString texte;
        QString citation;
    } cas[] = {
        {QStringLiteral("12,5"), QStringLiteral("12,5")},
        {QStringLiteral("\x1b]0;titre\x07suite"), QStringLiteral("\\x1b]0;titre\\x07suite")},
        {QString::fromUtf16(u"a\0b", 3), QStringLiteral("a\\x00b")},
        {QStringLiteral("é\u202etxt\u0085"), QStringLiteral("é\\u202etxt\\x85")},
        {longue, QString(n, QLatin1Char('7')) + QStringLiteral("…")},
        {QString(n, QLatin1Char('7')), QString(n, QLatin1Char('7'))},
        // The last character kept is the first half of a pair: the cut moves before it.
        {QString(n - 1, QLatin1Char('a')) + QStringLiteral("😀b"),
         QString(n - 1, QLatin1Char('a')) + QStringLiteral("…")},
    };
    for (const auto &c : cas)
        EXPECT_EQ(CitationEntree(c.texte), c.citation) << c.texte.toStdString();
}

TEST(CitationEntree, LesMessagesDeConversionCitentSansDanger)
{
    try {
        StrToFloat(QStringLiteral("\x1b[2J") + QString(500, QLatin1Char('9')) +
                       QString(QChar(u'\0')) + QStringLiteral("x"),
                   FormatSettings::francais());
        ADD_FAILURE();
    } catch (const ErreurConversion &e) {
        // The limit counts characters of the input, not of the escaped result: the escape
        // character and "[2J" use four, which leaves LongueurCitationMaximale - 4 nines. The NUL
        // and the x lie beyond the cut.
        EXPECT_EQ(e.message(), QStringLiteral("'\\x1b[2J%1…' n'est pas une valeur en virgule "
                                              "flottante correcte")
                                   .arg(QString(LongueurCitationMaximale - 4, QLatin1Char('9'))));
    }
}
