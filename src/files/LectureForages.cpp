/*
 * Turns the text of a borehole track file into stations grouped by hole, checked against the
 * survey they must belong to. The bytes are decoded and split into lines; apart from blank lines
 * and a header, a line goes through a field count, number conversion, hole lookup and range checks
 * before its station joins the list of its hole. The first refusal throws, so no partial result
 * reaches the caller. Once the lines are read, the stations of each hole are sorted by depth,
 * which lets the file give them in any order.
 */
#include "files/LectureForages.h"

#include "files/ContenuFichier.h"
#include "files/TexteControle.h"
#include "files/TexteForages.h"
#include "format/CitationEntree.h"
#include "format/ErreurConversion.h"
#include "format/NombreTexte.h"
#include "geometry/MesuresTir.h"
#include "model/Parcours.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

// The refusal in AjouteStation spells out the 5 and the column names, so a change here must be
// carried there.
constexpr int NombreChamps = 5;

// Being noreturn, it lets the callers go on after a failed test without an else branch. `ligne`
// counts from 1. `raison` is substituted last, so a percent sign in a quoted field is not taken
// for a place marker.
[[noreturn]] void Refus(int ligne, const QString &raison)
{
    throw ErreurConversion(
        QStringLiteral("Fichier de forages, ligne %1 : %2").arg(ligne).arg(raison));
}

double Nombre(const QString &champ, int ligne, const FormatSettings &f)
{
    double valeur = 0;
    // Infinities and NaN are refused here because comparisons with NaN are false: it would pass
    // every range test in VerifieStation.
    if (!TryStrToFloat(ConversionSeparateurDecimal(champ.trimmed(), f), f, valeur) ||
        !std::isfinite(valeur))
        Refus(ligne, QStringLiteral("« %1 » n'est pas un nombre").arg(CitationEntree(champ)));
    return valeur;
}

// An empty field, a decimal or a number beyond the range of int makes toInt fail and is refused.
int Entier(const QString &champ, int ligne)
{
    bool ok = false;
    const int valeur = champ.trimmed().toInt(&ok);
    if (!ok)
        Refus(ligne, QStringLiteral("« %1 » n'est pas un numéro").arg(CitationEntree(champ)));
    return valeur;
}

// The profile of the hole, or null when the survey has none (front 0 ends the list).
const TProfil *ProfilDuTrou(const TReleve &releve, int front, int trou)
{
    const int dernier = DernierProfilParFront(releve);
    // Profiles are numbered from 1 and `dernier` is included. Asking for front 0 gives null even
    // if a slot matches.
    for (int i = 1; i <= dernier; ++i)
        if (releve.ProfilTrous[i].NumeroFront == front && releve.ProfilTrous[i].NumeroTrou == trou)
            return front != 0 ? &releve.ProfilTrous[i] : nullptr;
    return nullptr;
}

// Finds the hole's entry or appends an empty one, so holes stand in the order of their first
// station. Use the reference at once: a later append may move the entries.
ForageMesure &ForageDe(Forages &forages, int front, int trou)
{
    for (ForageMesure &f : forages.trous)
        if (f.numeroFront == front && f.numeroTrou == trou)
            return f;
    forages.trous.push_back({front, trou, {}});
    return forages.trous.back();
}

// A field quoted back in a refusal.
QString Cite(const QString &champ)
{
    return CitationEntree(champ.trimmed());
}

// The depth is bounded by the drilled length: the track is followed no deeper, so a station
// below it is a track of another hole or a wrong survey. Half a centimetre allows for the
// lengths' rounding.
void VerifieStation(const StationForage &station, const TProfil &profil, const QStringList &champs,
                    int ligne, const FormatSettings &f)
{
    const double longueur = LongueurForeeEffective(profil);
    if (station.profondeur < 0)
        Refus(ligne, QStringLiteral("profondeur négative (%1)").arg(Cite(champs[2])));
    // With 12 m drilled, 12.004 passes and 12.01 is refused.
    if (station.profondeur > longueur + 0.005)
        Refus(ligne, QStringLiteral("profondeur %1 au-delà des %2 m forés du trou %3 au front %4")
                         .arg(Cite(champs[2]), TexteMetres(longueur, f))
                         .arg(profil.NumeroTrou)
                         .arg(profil.NumeroFront));
    if (station.inclinaison < 0 || station.inclinaison > 180)
        Refus(ligne, QStringLiteral("inclinaison hors de 0 à 180° (%1)").arg(Cite(champs[3])));
    // 0 and 360 are both accepted, and kept as written.
    if (station.azimut < 0 || station.azimut > 360)
        Refus(ligne, QStringLiteral("azimut hors de 0 à 360° (%1)").arg(Cite(champs[4])));
}

// The hole's entry is created only after every check has passed, so a hole in the list has at
// least one station.
void AjouteStation(Forages &forages, const QStringList &champs, int ligne, const TReleve &releve,
                   const FormatSettings &f)
{
    // The split keeps empty fields, so a trailing semicolon makes six fields and is refused.
    if (champs.size() != NombreChamps)
        Refus(ligne, QStringLiteral("%1 champs au lieu de 5 (Front;Trou;Profondeur;Inclinaison;"
                                    "Azimut)")
                         .arg(champs.size()));
    const int front = Entier(champs[0], ligne);
    const int trou = Entier(champs[1], ligne);
    // Braces evaluate from left to right, so the leftmost bad number is the one reported.
    const StationForage station{Nombre(champs[2], ligne, f), Nombre(champs[3], ligne, f),
                                Nombre(champs[4], ligne, f)};
    const TProfil *profil = ProfilDuTrou(releve, front, trou);
    if (!profil)
        Refus(ligne,
              QStringLiteral("le relevé n'a pas de trou %1 au front %2").arg(trou).arg(front));
    VerifieStation(station, *profil, champs, ligne, f);
    ForageDe(forages, front, trou).stations.push_back(station);
}

// Fewer than three fields also counts as a header. A numeric depth makes the line data, whatever
// its other fields hold.
bool EnTete(const QStringList &champs, const FormatSettings &f)
{
    double valeur = 0;
    return champs.size() < 3 ||
           !TryStrToFloat(ConversionSeparateurDecimal(champs[2].trimmed(), f), f, valeur);
}

} // namespace

Forages LectureForages(const QByteArray &octets, const TReleve &releve, const FormatSettings &f)
{
    const QStringList lignes = TexteForages(octets).split(QLatin1Char('\n'));
    Forages forages;
    for (qsizetype k = 0; k < lignes.size(); ++k) {
        QString ligne = lignes[k];
        if (ligne.endsWith(QLatin1Char('\r')))
            ligne.chop(1);
        const QStringList champs = ligne.split(QLatin1Char(';'));
        if (ligne.trimmed().isEmpty() || (k == 0 && EnTete(champs, f)))
            continue;
        // Skipped lines still count in k, so the number reported is the line's place in the file.
        AjouteStation(forages, champs, static_cast<int>(k + 1), releve, f);
    }
    // A file holding only a header or blank lines is an error, not an empty result.
    if (forages.vide())
        throw ErreurConversion(QStringLiteral("Le fichier de forages ne contient aucune station"));
    // The sort is stable: stations at the same depth keep the order of the file.
    for (ForageMesure &forage : forages.trous)
        std::stable_sort(forage.stations.begin(), forage.stations.end(),
                         [](const StationForage &a, const StationForage &b) {
                             return a.profondeur < b.profondeur;
                         });
    return forages;
}

Forages ChargementForages(const QString &nomFichier, const TReleve &releve, const FormatSettings &f)
{
    return LectureForages(ContenuFichier(nomFichier, GenreFichier::Forages), releve, f);
}

// Only the last suffix is dropped: "a.b.rel" gives "a.b.forages.csv". The existence of the file is
// not tested here.
QString NomForagesAssocie(const QString &nomReleve)
{
    const QFileInfo info(nomReleve);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".forages.csv"));
}

} // namespace talvex
