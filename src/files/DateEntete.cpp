/*
 * Turns the date line of a survey header into a day number, going from the likeliest format to a
 * last resort. LectureDateEntete stops at the first format that fits, and every result not
 * obtained with the settings' own format carries a warning.
 */
#include "files/DateEntete.h"

#include "format/CitationEntree.h"
#include "format/DateTexte.h"

#include <QStringList>

namespace talvex
{

namespace
{

struct FormatSecours {
    QChar separateur;
    const char *motif;
    int champAnnee; // which of the three fields is the year
};

// The order settles ambiguous dates: once the settings' format has failed, "03/04/2024" is taken
// as 3 April, and M/d/yyyy is left for dates such as "3/25/2024".
const FormatSecours formatsSecours[] = {
    {QLatin1Char('/'), "dd/MM/yyyy", 2},
    {QLatin1Char('/'), "M/d/yyyy", 2},
    {QLatin1Char('-'), "yyyy-MM-dd", 0},
};

// Only a four-digit year is trusted in another machine's format: "1/2/24" says too little.
bool lectureSecours(const QString &texte, const FormatSecours &format, double &jour,
                    QDate aujourdhui)
{
    const QStringList champs = texte.trimmed().split(format.separateur);
    // The count is tested first, which keeps the index `champAnnee` within the list.
    if (champs.size() != 3 || champs[format.champAnnee].trimmed().size() != 4)
        return false;
    const FormatSettings f{QLatin1Char('.'), QString::fromLatin1(format.motif)};
    return TryStrToDate(texte, f, jour, aujourdhui);
}

} // namespace

DateEntete LectureDateEntete(const QString &ligne, const FormatSettings &f, QDate aujourdhui)
{
    DateEntete date;
    if (TryStrToDate(ligne, f, date.jour, aujourdhui))
        return date;
    for (const FormatSecours &format : formatsSecours) {
        if (lectureSecours(ligne, format, date.jour, aujourdhui)) {
            // The date is repeated in the user's own format, so that a swapped day and month can
            // be noticed.
            date.avertissement =
                QStringLiteral("la date « %1 » ne suit pas le format de date du système ; elle "
                               "est lue comme le %2.")
                    .arg(CitationEntree(ligne), DateToStr(date.jour, f));
            return date;
        }
    }
    // Replaces whatever the failed attempts may have left in `jour`.
    date.jour = JourDepuisDate(aujourdhui);
    date.avertissement = QStringLiteral("la date « %1 » est illisible ; elle est remplacée par "
                                        "la date du jour (%2).")
                             .arg(CitationEntree(ligne), DateToStr(date.jour, f));
    return date;
}

} // namespace talvex
