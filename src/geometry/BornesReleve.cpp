/*
 * Stops a survey at its first figure out of range. VerifieBornesReleve walks the profiles from 1,
 * and VerifieProfil takes the drilled length, then the head, then the face points. The two public
 * rules only return a reason, empty when the figure passes; Refus adds the place and throws.
 */
#include "geometry/BornesReleve.h"

#include "format/ErreurConversion.h"
#include "geometry/LongueurForeeMaximale.h"
#include "model/Parcours.h"

#include <cmath>

namespace talvex
{

namespace
{

QString Valeur(double valeur)
{
    return std::isfinite(valeur) ? QString::number(valeur, 'g', 12)
                                 : QStringLiteral("hors de toute mesure");
}

QString RefusPoint(const TPoint &p)
{
    for (const auto &[nom, valeur] : {std::pair{"X", p.X}, {"Y", p.Y}, {"Z", p.Z}})
        if (const QString refus = RefusCoordonnee(nom, valeur); !refus.isEmpty())
            return refus;
    return {};
}

[[noreturn]] void Refus(const TProfil &profil, const QString &ou, const QString &raison)
{
    // The place and the reason go in together, so a % sign in one is not taken for a marker.
    throw ErreurConversion(QStringLiteral("Front %1, profil %2%3 : %4")
                               .arg(profil.NumeroFront)
                               .arg(profil.NumeroTrou)
                               .arg(ou, raison));
}

void VerifieProfil(const TProfil &profil)
{
    if (const QString refus = RefusLongueurForee(profil.LongueurForee); !refus.isEmpty())
        Refus(profil, QString(), refus);
    if (const QString refus = RefusPoint(profil.TeteTrou); !refus.isEmpty())
        Refus(profil, QStringLiteral(", tête du trou"), refus);
    // Face points count from 1, so a last point of 0 checks none.
    const int points = DernierPoint(profil.PointsFront);
    for (int j = 1; j <= points; ++j)
        if (const QString refus = RefusPoint(profil.PointsFront[j]); !refus.isEmpty())
            Refus(profil, QStringLiteral(", point %1").arg(j), refus);
}

} // namespace

QString RefusCoordonnee(const char *nom, double valeur)
{
    // Tests what is accepted: not a number fails the comparison and is refused, while exactly
    // 100000 passes.
    if (std::abs(valeur) <= DistanceStationMaximale)
        return {};
    return QStringLiteral("la coordonnée %1 (%2 m) est à plus de %3 km de la station")
        .arg(QLatin1String(nom), Valeur(valeur))
        .arg(DistanceStationMaximale / 1000);
}

QString RefusLongueurForee(double valeur)
{
    // Both ends are allowed, and not a number is refused here too.
    if (valeur >= 0 && valeur <= LongueurForeeMaximale)
        return {};
    return QStringLiteral("la longueur forée (%1 m) doit être comprise entre 0 et %2 m")
        .arg(Valeur(valeur))
        .arg(LongueurForeeMaximale);
}

void VerifieBornesReleve(const TReleve &releve)
{
    const int profils = NombreProfilsParFront(releve);
    for (int i = 1; i <= profils; ++i)
        VerifieProfil(releve.ProfilTrous[i]);
}

} // namespace talvex
