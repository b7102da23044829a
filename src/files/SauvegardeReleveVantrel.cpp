/*
 * Lays out a survey as tab-separated blocks, one per hole, in which each face point is given
 * relative to the first one instead of by its coordinates. The text is completed in memory, then
 * encoded and written in one call. The path in the title is passed in separately, so the layout
 * itself does not touch the file system.
 */
#include "files/SauvegardeReleveVantrel.h"

#include "files/EcritureAtomique.h"
#include "format/NombreTexte.h"
#include "format/Windows1252.h"
#include "model/Parcours.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

namespace talvex
{

namespace
{

const QString finDeLigne = QStringLiteral("\r\n");

double distanceHorizontale(const TPoint &p)
{
    return std::hypot(p.X, p.Y);
}

// Horizontal distance from the top face point, positive only when strictly nearer the station.
double decalage(const TPoint &haut, const TPoint &point)
{
    // With the top at (10, 0), a point at (8, 0) gives 2 and one at (13, 0) gives -3. Equal
    // distances take the negative branch; a zero there still prints without a sign.
    const double d = std::hypot(point.X - haut.X, point.Y - haut.Y);
    return distanceHorizontale(point) < distanceHorizontale(haut) ? d : -d;
}

QString texteProfil(const TProfil &profil, const FormatSettings &f)
{
    QString t = QStringLiteral("Profil :\t") + IntToStr(profil.NumeroTrou) + finDeLigne +
                QStringLiteral("PT\tBanquette\tProfondeur") + finDeLigne +
                QStringLiteral("0\t0\t0\t") + finDeLigne;
    const TPoint &haut = profil.PointsFront[1];
    const int n = DernierPoint(profil.PointsTrou);
    // Point 1 is the reference, already written as the line of zeros, so the loop starts at 2 and
    // numbers from 1. A top at 100 and a second point at 95.5 give "1", then "4,50" in French
    // settings.
    for (int j = 2; j <= n; ++j) {
        const TPoint &point = profil.PointsFront[j];
        t += IntToStr(j - 1) + QLatin1Char('\t') + FloatToStrF(haut.Z - point.Z, 6, 2, f) +
             QLatin1Char('\t') + FloatToStrF(decalage(haut, point), 6, 2, f) + QLatin1Char('\t') +
             finDeLigne;
    }
    return t + finDeLigne;
}

} // namespace

QString TexteReleveVantrel(const TReleve &releve, const QString &cheminComplet,
                           const FormatSettings &f)
{
    QString t = QStringLiteral("Titre:    ") + cheminComplet + finDeLigne;
    const int dernier = DernierProfilParTrou(releve);
    for (int i = 1; i <= dernier; ++i)
        t += texteProfil(releve.ProfilTrous[i], f);
    return t;
}

void SauvegardeReleveVantrel(const TReleve &releve, const QString &nomdufichier,
                             const FormatSettings &f)
{
    // Only the title uses this absolute form; the file is opened under the name as given.
    const QString chemin = QDir::toNativeSeparators(QFileInfo(nomdufichier).absoluteFilePath());
    EcritureAtomique(nomdufichier, VersWindows1252(TexteReleveVantrel(releve, chemin, f)));
}

} // namespace talvex
