/*
 * Converts between day numbers and date text, with the short format as the only guide: its first
 * character other than d, M or y is the separator, and the first appearance of each letter gives
 * the field order. Reading splits the text, assigns each part by that order, then lets QDate judge
 * the result. Today's date is a parameter of the reading functions, so the completion of years can
 * be repeated for a fixed day.
 */
#include "format/DateTexte.h"

#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"

#include <QStringList>
#include <cmath>

namespace talvex
{

namespace
{

const QDate origine(1899, 12, 30);

QChar separateurDate(const QString &format)
{
    for (QChar c : format)
        if (c != QLatin1Char('d') && c != QLatin1Char('M') && c != QLatin1Char('y'))
            return c;
    return QLatin1Char('/');
}

// The order of the fields, e.g. "dMy" for dd/MM/yyyy.
QString ordreChamps(const QString &format)
{
    // "M/d/yyyy" gives "Mdy"; a format lacking one of the three letters falls back to day, month,
    // year.
    QString ordre;
    for (QChar c : format)
        if ((c == QLatin1Char('d') || c == QLatin1Char('M') || c == QLatin1Char('y')) &&
            !ordre.contains(c))
            ordre += c;
    return ordre.size() == 3 ? ordre : QStringLiteral("dMy");
}

int anneeComplete(int annee, int chiffres, QDate aujourdhui)
{
    if (chiffres > 2)
        return annee;
    // In 2024 the window opens at 1974: 74 gives 1974, while 73 first gives 1973, below the base,
    // and becomes 2073. The number of digits typed decides, so "0073" stays year 73.
    const int base = aujourdhui.year() - 50;
    int complete = annee + base / 100 * 100;
    if (complete < base)
        complete += 100;
    return complete;
}

bool lireEntier(const QString &t, int &valeur)
{
    // At most four digits, so the conversion cannot overflow; signs and the digits of other
    // scripts are refused.
    if (t.isEmpty() || t.size() > 4)
        return false;
    for (QChar c : t)
        if (!c.isDigit() || c.unicode() > 127)
            return false;
    valeur = t.toInt();
    return true;
}

} // namespace

double JourDepuisDate(QDate date)
{
    return static_cast<double>(origine.daysTo(date));
}

QDate DateDepuisJour(double jour)
{
    // Floor, not truncation, keeps times before the origin on their own day: -0.25 belongs to 29
    // December 1899.
    return origine.addDays(static_cast<qint64>(std::floor(jour)));
}

double DateDuJour()
{
    return JourDepuisDate(QDate::currentDate());
}

QString DateToStr(double jour, const FormatSettings &f)
{
    return DateDepuisJour(jour).toString(f.formatDateCourt);
}

bool TryStrToDate(const QString &texte, const FormatSettings &f, double &jour, QDate aujourdhui)
{
    const QStringList parties = texte.trimmed().split(separateurDate(f.formatDateCourt));
    if (parties.size() < 2 || parties.size() > 3)
        return false;
    // With two parts the year is taken out of the order, so "Mdy" becomes "Md" and the index of a
    // part still finds its field.
    const QString ordre = ordreChamps(f.formatDateCourt)
                              .remove(parties.size() == 2 ? QStringLiteral("y") : QString());
    int j = 0, m = 0, a = aujourdhui.year();
    for (int i = 0; i < parties.size(); ++i) {
        int v = 0;
        if (!lireEntier(parties[i].trimmed(), v))
            return false;
        const QChar champ = ordre[i];
        if (champ == QLatin1Char('d'))
            j = v;
        else if (champ == QLatin1Char('M'))
            m = v;
        else
            a = anneeComplete(v, static_cast<int>(parties[i].trimmed().size()), aujourdhui);
    }
    // Impossible dates such as 31 February are refused here; `jour` is assigned only after this
    // test.
    const QDate date(a, m, j);
    if (!date.isValid() || a < 1)
        return false;
    jour = JourDepuisDate(date);
    return true;
}

double StrToDate(const QString &texte, const FormatSettings &f, QDate aujourdhui)
{
    double jour = 0;
    if (!TryStrToDate(texte, f, jour, aujourdhui))
        throw ErreurConversion(
            QStringLiteral("'%1' n'est pas une date correcte").arg(CitationEntree(texte)));
    return jour;
}

} // namespace talvex
