/*
 * Turns the text of a firing sequence into a list of records, one per hole, in file order. The
 * text is cut into lines and each line into four fields, which are checked one by one; the hole is
 * then compared with those already kept. The first fault throws, so a caller receives either the
 * whole list or nothing. The name of the sequence file that goes with a survey is also derived
 * here.
 */
#include "files/LectureSequence.h"

#include "files/ContenuFichier.h"
#include "files/TexteForages.h"
#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

constexpr int NombreChamps = 4;
constexpr int RangeesMaximales = 6;
constexpr double RetardMaximal = 100000; // ms: the longest delay a detonator is set to

[[noreturn]] void Refus(int ligne, const QString &raison)
{
    throw ErreurConversion(
        QStringLiteral("Fichier de séquence, ligne %1 : %2").arg(ligne).arg(raison));
}

int Entier(const QString &champ, const char *nom, int maximum, int ligne)
{
    bool ok = false;
    const int valeur = champ.trimmed().toInt(&ok);
    // An empty field, "2,5" or a value too large for an int leaves ok false; "7" given as a row
    // converts but exceeds the maximum of 6.
    if (!ok || valeur < 1 || valeur > maximum)
        Refus(ligne, QStringLiteral("%1 « %2 » n'est pas un nombre entier de 1 à %3")
                         .arg(QString::fromUtf8(nom), CitationEntree(champ.trimmed()))
                         .arg(maximum));
    return valeur;
}

double Retard(const QString &champ, int ligne, const FormatSettings &f)
{
    double valeur = 0;
    // NaN compares false with both bounds, so the range tests alone would let it through.
    if (!TryStrToFloat(ConversionSeparateurDecimal(champ.trimmed(), f), f, valeur) ||
        !std::isfinite(valeur) || valeur < 0 || valeur > RetardMaximal)
        Refus(ligne, QStringLiteral("retard « %1 » hors de 0 à 100 000 ms")
                         .arg(CitationEntree(champ.trimmed())));
    return valeur;
}

RetardImpose LectureLigne(const QStringList &champs, int ligne, const FormatSettings &f)
{
    if (champs.size() != NombreChamps)
        Refus(ligne, QStringLiteral("%1 champs au lieu de 4 (front;rangée;position;retard_ms)")
                         .arg(champs.size()));
    // Items in braces are evaluated from left to right, so the leftmost bad field is the one
    // reported. The line number stays in the record.
    return {Entier(champs[0], "front", 1000000, ligne),
            Entier(champs[1], "rangée", RangeesMaximales, ligne),
            Entier(champs[2], "position", 1000000, ligne), Retard(champs[3], ligne, f), ligne};
}

// A header names its columns: its first field is no number.
bool EnTete(const QStringList &champs)
{
    bool nombre = false;
    champs[0].trimmed().toDouble(&nombre);
    return !nombre;
}

bool MemeTrou(const RetardImpose &a, const RetardImpose &b)
{
    // The delay is left out on purpose of the comparison: a hole listed twice is refused even when
    // both delays agree.
    return a.front == b.front && a.rangee == b.rangee && a.position == b.position;
}

} // namespace

std::vector<RetardImpose> LectureSequence(const QByteArray &octets, const FormatSettings &f)
{
    // The split keeps blank lines, so index k is always line k + 1 in the messages; a final line
    // feed only adds an empty last item, skipped below.
    const QStringList lignes = TexteForages(octets).split(QLatin1Char('\n'));
    std::vector<RetardImpose> retards;
    for (qsizetype k = 0; k < lignes.size(); ++k) {
        QString ligne = lignes[k];
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
        const QStringList champs = ligne.split(QLatin1Char(';'));
        // Only the first line may be a header; column names further down reach the field checks
        // and are refused.
        if (ligne.trimmed().isEmpty() || (k == 0 && EnTete(champs)))
            continue;
        const int numero = static_cast<int>(k + 1);
        const RetardImpose r = LectureLigne(champs, numero, f);
        if (std::any_of(retards.begin(), retards.end(),
                        [&r](const RetardImpose &a) { return MemeTrou(a, r); }))
            Refus(numero, QStringLiteral("le trou %1 de la rangée %2 au front %3 a déjà son retard")
                              .arg(r.position)
                              .arg(r.rangee)
                              .arg(r.front));
        retards.push_back(r);
    }
    if (retards.empty())
        throw ErreurConversion(QStringLiteral("Le fichier de séquence ne donne aucun retard"));
    return retards;
}

std::vector<RetardImpose> ChargementSequence(const QString &nomFichier, const FormatSettings &f)
{
    return LectureSequence(ContenuFichier(nomFichier, GenreFichier::Sequence), f);
}

QString NomSequenceAssocie(const QString &nomReleve)
{
    const QFileInfo info(nomReleve);
    // Only the last suffix is dropped, so "chantier.nord.rel" gives "chantier.nord.sequence.csv",
    // in the survey's own folder.
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".sequence.csv"));
}

} // namespace talvex
