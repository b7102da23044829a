/*
 * Cuts tokens and dates out of a line. The single-value readers look for the first colon and start
 * after it. LectureDonneesMultipleVantrel does the token cut and moves the caller's position, so
 * repeated calls walk along a line.
 */
#include "files/LectureDonneeSimpleVantrel.h"

#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"

#include <algorithm>

namespace talvex
{

namespace
{

bool estBlanc(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// 1-based position of the first character after the first colon.
int apresDeuxPoints(const QString &donnees)
{
    const qsizetype deuxPoints = donnees.indexOf(QLatin1Char(':'));
    if (deuxPoints < 0)
        throw ErreurConversion(QStringLiteral("« : » manquant avant la valeur"));
    // indexOf counts from 0: one more makes it 1-based, another steps past the colon. In "Date:
    // 01022024" the colon has index 4 and the result is 6.
    return static_cast<int>(deuxPoints) + 2;
}

int sautBlancs(const QString &donnees, int position)
{
    while (position <= donnees.size() && estBlanc(donnees[position - 1]))
        ++position;
    return position;
}

} // namespace

QString LectureDonneeSimpleVantrel(const QString &donnees)
{
    int position = apresDeuxPoints(donnees);
    return LectureDonneesMultipleVantrel(donnees, position);
}

QString LectureDateVantrel(const QString &donnees)
{
    const int debut = sautBlancs(donnees, apresDeuxPoints(donnees));
    const QString date = donnees.mid(debut - 1, 8);
    if (date.size() < 8)
        throw ErreurConversion(
            QStringLiteral("date attendue après « : » en huit caractères jjmmaaaa, « %1 » trouvé")
                .arg(CitationEntree(date)));
    return date.left(2) + QLatin1Char('/') + date.mid(2, 2) + QLatin1Char('/') + date.mid(4, 4);
}

QString LectureDonneesMultipleVantrel(const QString &donnees, int &positionliste)
{
    // A position below 1 is taken as 1; at the end of the line both loops stop and the token is
    // empty.
    const int debut = sautBlancs(donnees, std::max(positionliste, 1));
    positionliste = debut;
    while (positionliste <= donnees.size() && !estBlanc(donnees[positionliste - 1]))
        ++positionliste;
    return donnees.mid(debut - 1, positionliste - debut);
}

} // namespace talvex
