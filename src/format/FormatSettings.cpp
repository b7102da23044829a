/*
 * Derives the number and date conventions from a locale, keeping its short date only when it is
 * purely numeric and replacing it by the French pattern otherwise.
 */
#include "format/FormatSettings.h"

#include <QRegularExpression>

namespace talvex
{

namespace
{

// Only d, M, y and separators: the C locale's "d MMM yyyy" would not read back.
bool estNumerique(const QString &format)
{
    // The back-reference demands the same separator twice: "dd.MM.yy" passes, "d/M-yy" does not.
    static const QRegularExpression motif(QStringLiteral(
        "^(d{1,2}|M{1,2}|y+)([^dMyA-Za-z])(d{1,2}|M{1,2}|y+)\\2(d{1,2}|M{1,2}|y+)$"));
    return motif.match(format).hasMatch();
}

QString anneeSurQuatreChiffres(QString format)
{
    static const QRegularExpression annee(QStringLiteral("y+"));
    // "dd/MM/yy" becomes "dd/MM/yyyy", so a written date keeps its century.
    return format.replace(annee, QStringLiteral("yyyy"));
}

} // namespace

FormatSettings FormatSettings::depuisLocale(const QLocale &locale)
{
    FormatSettings f;
    const QString point = locale.decimalPoint();
    // The locale gives a string but the settings hold one character: the first is taken, or a
    // point when there is none.
    f.separateurDecimal = point.isEmpty() ? QLatin1Char('.') : point.at(0);
    const QString court = locale.dateFormat(QLocale::ShortFormat);
    f.formatDateCourt =
        estNumerique(court) ? anneeSurQuatreChiffres(court) : QStringLiteral("dd/MM/yyyy");
    return f;
}

FormatSettings FormatSettings::francais()
{
    return {QLatin1Char(','), QStringLiteral("dd/MM/yyyy")};
}

FormatSettings FormatSettings::anglais()
{
    return {QLatin1Char('.'), QStringLiteral("M/d/yyyy")};
}

} // namespace talvex
