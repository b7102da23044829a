/*
 * Cuts survey lines into fields ended by semicolons. The caller holds the position and passes it
 * to each read in turn; champ() finds the field and moves the position on, while LectureDonnee and
 * LectureNombre differ only in what they make of it. When champ() throws, the position is
 * unchanged.
 */
#include "files/ChampsReleve.h"

#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"

#include <QVarLengthArray>

namespace talvex
{

namespace
{

} // namespace

QString LectureNumFrontTrou(const QString &donnees)
{
    const qsizetype deuxPoints = donnees.indexOf(QLatin1Char(':'));
    // The search is skipped when there is no colon: it would otherwise start at -1 + 1 = 0 and
    // could accept a line that has only a semicolon.
    const qsizetype fin = deuxPoints < 0 ? -1 : donnees.indexOf(QLatin1Char(';'), deuxPoints + 1);
    if (fin < 0)
        throw ErreurConversion(QStringLiteral("« %1 » n'a pas la forme « libellé :numéro; »")
                                   .arg(CitationEntree(donnees)));
    return donnees.mid(deuxPoints + 1, fin - deuxPoints - 1);
}

namespace
{

// The field that starts at `positionliste`, as LectureDonnee finds it, without a copy.
QStringView champ(const QString &donnees, int &positionliste)
{
    const qsizetype debut = positionliste - 1;
    if (debut < 0 || debut >= donnees.size())
        throw ErreurConversion(QStringLiteral("champ manquant en fin de ligne"));
    const qsizetype fin = donnees.indexOf(QLatin1Char(';'), debut);
    if (fin < 0)
        throw ErreurConversion(QStringLiteral("champ « %1 » sans « ; » final")
                                   .arg(CitationEntree(donnees.mid(debut))));
    // One step passes the semicolon and one returns to 1-based counting: in "a;bc;" position 1
    // finds `fin` = 1 and becomes 3, the "b".
    positionliste = static_cast<int>(fin) + 2;
    return QStringView(donnees).sliced(debut, fin - debut);
}

} // namespace

QString LectureDonnee(const QString &donnees, int &positionliste, const FormatSettings &f)
{
    return ConversionSeparateurDecimal(champ(donnees, positionliste).toString(), f);
}

double LectureNombre(const QString &donnees, int &positionliste, const FormatSettings &f)
{
    const QStringView texte = champ(donnees, positionliste);
    // Every number of a survey file is read here: the field is copied onto the stack.
    QVarLengthArray<QChar, 32> chiffres(texte.begin(), texte.end());
    for (QChar &c : chiffres)
        if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            c = f.separateurDecimal;
    return StrToFloat(QStringView(chiffres.data(), chiffres.size()), f);
}

QString NumeroRefuse(const char *nom, int numero)
{
    return QStringLiteral("le numéro de %1 %2 est refusé ; les numéros commencent à 1")
        .arg(QString::fromUtf8(nom))
        .arg(numero);
}

} // namespace talvex
