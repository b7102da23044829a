/*
 * Reads the stations of a borehole track file and groups them by hole. Each data line goes through
 * AjouteStation, which checks the fields, then that the hole exists in the survey, and only then
 * appends to the hole found or made by ForageDe. A faulty line throws through Refus, so the local
 * Forages is never returned half filled. Stations are put in order of depth at the end, once the
 * whole text has been read.
 */
#include "files/LectureForages.h"

#include "files/ContenuFichier.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "format/Windows1252.h"
#include "model/Parcours.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

constexpr int NombreChamps = 5;

// UTF-8 when the bytes are valid UTF-8 (a byte-order mark dropped), otherwise Windows-1252.
QString Texte(const QByteArray &octets)
{
    // Stateless makes a sequence cut off at the end of the bytes an error too, so such a text
    // falls back to Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texte = utf8(octets);
    if (utf8.hasError())
        return DepuisWindows1252(octets);
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    return texte;
}

[[noreturn]] void Refus(int ligne, const QString &raison)
{
    // The reason goes in last, so a "%1" in a quoted field is not taken for a placeholder.
    throw ErreurConversion(
        QStringLiteral("Fichier de forages, ligne %1 : %2").arg(ligne).arg(raison));
}

double Nombre(const QString &champ, int ligne, const FormatSettings &f)
{
    double valeur = 0;
    // The finite test matters to AjouteStation, whose range checks would let a NaN through, since
    // comparisons with it are false.
    if (!TryStrToFloat(ConversionSeparateurDecimal(champ.trimmed(), f), f, valeur) ||
        !std::isfinite(valeur))
        Refus(ligne, QStringLiteral("« %1 » n'est pas un nombre").arg(champ));
    return valeur;
}

int Entier(const QString &champ, int ligne)
{
    bool ok = false;
    const int valeur = champ.trimmed().toInt(&ok);
    if (!ok)
        Refus(ligne, QStringLiteral("« %1 » n'est pas un numéro").arg(champ));
    return valeur;
}

bool TrouDuReleve(const TReleve &releve, int front, int trou)
{
    const int dernier = DernierProfilParFront(releve);
    // Front 0 belongs to an empty survey, so a match on it does not count as a hole.
    for (int i = 1; i <= dernier; ++i)
        if (releve.ProfilTrous[i].NumeroFront == front && releve.ProfilTrous[i].NumeroTrou == trou)
            return front != 0;
    return false;
}

// The reference is good only until another hole is added, because push_back may move the elements.
// Holes keep the order in which the file first names them.
ForageMesure &ForageDe(Forages &forages, int front, int trou)
{
    for (ForageMesure &f : forages.trous)
        if (f.numeroFront == front && f.numeroTrou == trou)
            return f;
    forages.trous.push_back({front, trou, {}});
    return forages.trous.back();
}

void AjouteStation(Forages &forages, const QStringList &champs, int ligne, const TReleve &releve,
                   const FormatSettings &f)
{
    if (champs.size() != NombreChamps)
        Refus(ligne, QStringLiteral("%1 champs au lieu de 5 (Front;Trou;Profondeur;Inclinaison;"
                                    "Azimut)")
                         .arg(champs.size()));
    const int front = Entier(champs[0], ligne);
    const int trou = Entier(champs[1], ligne);
    const StationForage station{Nombre(champs[2], ligne, f), Nombre(champs[3], ligne, f),
                                Nombre(champs[4], ligne, f)};
    if (!TrouDuReleve(releve, front, trou))
        Refus(ligne,
              QStringLiteral("le relevé n'a pas de trou %1 au front %2").arg(trou).arg(front));
    if (station.profondeur < 0)
        Refus(ligne, QStringLiteral("profondeur négative (%1)").arg(champs[2].trimmed()));
    if (station.inclinaison < 0 || station.inclinaison > 180)
        Refus(ligne, QStringLiteral("inclinaison hors de 0 à 180° (%1)").arg(champs[3].trimmed()));
    ForageDe(forages, front, trou).stations.push_back(station);
}

bool EnTete(const QStringList &champs, const FormatSettings &f)
{
    double valeur = 0;
    // With "1;2;0;90;0" the third field converts and the line is data; in "Front;Trou;Profondeur"
    // it does not, and the line is a header.
    return champs.size() < 3 ||
           !TryStrToFloat(ConversionSeparateurDecimal(champs[2].trimmed(), f), f, valeur);
}

} // namespace

Forages LectureForages(const QByteArray &octets, const TReleve &releve, const FormatSettings &f)
{
    const QStringList lignes = Texte(octets).split(QLatin1Char('\n'));
    Forages forages;
    for (qsizetype k = 0; k < lignes.size(); ++k) {
        QString ligne = lignes[k];
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
        const QStringList champs = ligne.split(QLatin1Char(';'));
        // Only the very first line can be a header: after a blank line it would be refused as a
        // station.
        if (ligne.trimmed().isEmpty() || (k == 0 && EnTete(champs, f)))
            continue;
        AjouteStation(forages, champs, static_cast<int>(k + 1), releve, f);
    }
    if (forages.vide())
        throw ErreurConversion(QStringLiteral("Le fichier de forages ne contient aucune station"));
    // A stable sort keeps stations of equal depth in file order.
    for (ForageMesure &forage : forages.trous)
        std::stable_sort(forage.stations.begin(), forage.stations.end(),
                         [](const StationForage &a, const StationForage &b) {
                             return a.profondeur < b.profondeur;
                         });
    return forages;
}

Forages ChargementForages(const QString &nomFichier, const TReleve &releve, const FormatSettings &f)
{
    return LectureForages(ContenuFichier(nomFichier), releve, f);
}

QString NomForagesAssocie(const QString &nomReleve)
{
    const QFileInfo info(nomReleve);
    // completeBaseName drops only the last suffix: "a.b.rel" gives "a.b.forages.csv".
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".forages.csv"));
}

} // namespace talvex
