/*
 * Works out a hole's burden, face height, subdrilling, section and volume from its head and two
 * paired lists, where hole point i faces face point i and indices start at 1. Figures that need a
 * drilled length take it from LongueurForeeEffective, which replaces a stored 0 by the distance
 * from the head to the last hole point. The mean burden keeps its sign until BanquetteDeRoche
 * brings a negative one to 0 for section and volume.
 */
#include "geometry/MesuresTir.h"

#include "geometry/Angles.h"
#include "geometry/PolyligneFront.h"
#include "model/Parcours.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

double DistanceHorizontale(const TPoint &a, const TPoint &b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

double Distance(const TPoint &a, const TPoint &b)
{
    return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) +
                     (a.Z - b.Z) * (a.Z - b.Z));
}

double CosInclinaison(const TProfil &profil)
{
    return std::cos(EnRadians(profil.Inclinaison));
}

} // namespace

double BanquetteNiveau(const TProfil &profil, int i)
{
    const TPoint &trou = profil.PointsTrou[i];
    const TPoint &front = profil.PointsFront[i];
    const double b = Distance(trou, front);
    return DevantLeFront(VersVecteur(front), VersVecteur(trou)) ? -b : b;
}

double ProfondeurTrou(const TProfil &profil, const TPoint &pointTrou)
{
    // Only the drop counts: 10 m down at 60 degrees is 20 m along the hole.
    return (profil.TeteTrou.Z - pointTrou.Z) / CosInclinaison(profil);
}

double DistanceTete(const TProfil &profil, int k)
{
    const TPoint &p = profil.PointsTrou[k];
    return std::hypot(DistanceHorizontale(profil.TeteTrou, p), profil.TeteTrou.Z - p.Z);
}

double CalculBanquette(const TProfil &profil)
{
    const double longueur = LongueurForeeEffective(profil);
    double somme = 0;
    int i = 1;
    for (;;) {
        const TPoint &haut = profil.PointsTrou[i];
        const TPoint &bas = profil.PointsTrou[i + 1];
        somme +=
            (BanquetteNiveau(profil, i) + BanquetteNiveau(profil, i + 1)) / 2 * Distance(haut, bas);
        // The segment that crosses the hole bottom still counts whole.
        const bool auFond = ProfondeurTrou(profil, bas) > longueur;
        // Another turn needs point i + 2; the capacity test comes first so that the list is not
        // read past its end.
        const bool dernier = i + 2 > CapaciteListe || profil.PointsTrou[i + 2].estVide();
        if (auFond || dernier)
            break;
        ++i;
    }
    // The divisor is the length walked, not the drilled length: 2 m segments with burdens 3, 4, 4
    // sum to 7 + 8 = 15, over 4 m a mean of 3.75. It is 0 when both points share one elevation.
    const double diviseur =
        (profil.PointsTrou[1].Z - profil.PointsTrou[i + 1].Z) / CosInclinaison(profil);
    return diviseur == 0 ? 0 : somme / diviseur;
}

double CalculHauteurFront(const TProfil &profil)
{
    int n = 2;
    while (n < CapaciteListe && !profil.PointsTrou[n + 1].estVide())
        ++n;
    return profil.TeteTrou.Z - profil.PointsFront[n].Z;
}

double BanquetteDeRoche(double banquette)
{
    return std::max(0.0, banquette);
}

double CalculSection(const TProfil &profil)
{
    return BanquetteDeRoche(CalculBanquette(profil)) * LongueurForeeEffective(profil);
}

double CalculSurforation(const TProfil &profil)
{
    return LongueurForeeEffective(profil) * CosInclinaison(profil) - CalculHauteurFront(profil);
}

double LongueurPourSurforation(const TProfil &profil, double surforation)
{
    return (surforation + CalculHauteurFront(profil)) / CosInclinaison(profil);
}

double CalculVolume(const TProfil &profil, double surforation)
{
    return CalculVolume(profil, surforation, CalculBanquette(profil));
}

double CalculVolume(const TProfil &profil, double surforation, double banquette)
{
    const double longueur = LongueurForeeEffective(profil);
    const double roche = BanquetteDeRoche(banquette);
    // The subdrilling is taken off the length: 12 m with 1 m of it, burden 4 and spacing 5, gives
    // 11 x 4 x 5 = 220. A negative one must not be subtracted, or a hole ending above the toe
    // would count as longer than drilled.
    if (surforation > 0)
        return (longueur - surforation) * roche * profil.Espacement;
    return roche * longueur * profil.Espacement;
}

double LongueurForeeParDefaut(const TProfil &profil)
{
    return DistanceTete(profil, DernierPoint(profil.PointsTrou));
}

double LongueurForeeEffective(const TProfil &profil)
{
    return SansLongueurForee(profil) ? LongueurForeeParDefaut(profil) : profil.LongueurForee;
}

bool SansLongueurForee(const TProfil &profil)
{
    // Exactly 0 is the mark of a missing length; any other value, however small, is used as it
    // stands.
    return profil.LongueurForee == 0;
}

TProfil AvecLongueurForeeEffective(const TProfil &profil)
{
    TProfil copie = profil;
    copie.LongueurForee = LongueurForeeEffective(profil);
    return copie;
}

} // namespace talvex
