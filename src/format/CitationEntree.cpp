/*
 * Makes input text fit to quote in a message: the length is cut first, then the control and format
 * characters are replaced by visible escapes.
 */
#include "format/CitationEntree.h"

namespace talvex
{

namespace
{

bool aEchapper(QChar c)
{
    return c.category() == QChar::Other_Control || c.category() == QChar::Other_Format;
}

QString echappement(QChar c)
{
    const ushort code = c.unicode();
    return code < 0x100 ? QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'))
                        : QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
}

// Never splits a surrogate pair: the cut moves before its first half.
qsizetype longueurCitee(const QString &texte)
{
    if (texte.size() <= LongueurCitationMaximale)
        return texte.size();
    // When the 80th unit opens a surrogate pair, 79 are kept.
    return texte[LongueurCitationMaximale - 1].isHighSurrogate() ? LongueurCitationMaximale - 1
                                                                 : LongueurCitationMaximale;
}

} // namespace

QString CitationEntree(const QString &texte)
{
    // The limit applies to the input, not to the result: 80 control characters come out as 320
    // characters of escapes, and the ellipsis is added after them.
    const qsizetype longueur = longueurCitee(texte);
    QString citation = EchappementControles(texte.first(longueur));
    if (longueur < texte.size())
        citation += QStringLiteral("…");
    return citation;
}

QString EchappementControles(const QString &texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (const QChar c : texte) {
        if (aEchapper(c))
            resultat += echappement(c);
        else
            resultat += c;
    }
    return resultat;
}

} // namespace talvex
