/*
 * Turns raw shots into face points, a hole head and the hole points facing that face. For each raw
 * profile CalculReleveXYZ copies the parameters, places face and head in the station's frame, then
 * lets CalculPointTrou combine the two. Horizontal angles are negated before cosine and sine
 * because they turn clockwise. Lists count from 1, and a zero Range or front number ends the raw
 * ones.
 */
#include "geometry/GeometrieTrou.h"

#include "geometry/Angles.h"
#include "model/Parcours.h"

#include <cmath>
#include <utility>

namespace talvex
{

namespace
{

// Selection sort by descending Z, moving the lowest remaining point to the end; of equal
// lowest points the one with the lower index goes first, which the stored order relies on.
void TrierParZDecroissant(Tableau1<TPoint, CapaciteListe> &points, int n)
{
    // Positions 1..m are still unsorted: Z values 5, 2, 8 become 5, 8, 2 and then 8, 5, 2.
    for (int m = n; m > 1; --m) {
        double minimum = 1000;
        int indice = m;
        for (int j = 1; j <= m; ++j)
            if (points[j].Z < minimum) {
                minimum = points[j].Z;
                indice = j;
            }
        std::swap(points[m], points[indice]);
    }
}

} // namespace

void CalculPointFront(const TProfilBrut &brut, TProfil &profil)
{
    const double h1 = EnRadians(brut.MesuresProfil[1].HorizontalAngle);
    int k = 1;
    // Measure 1 is the sighted target, so measure m fills face point m - 1; testing m first keeps
    // the read within the list.
    for (int m = 2; m <= CapaciteListe && brut.MesuresProfil[m].Range != 0; ++m, ++k) {
        const TDonneesBrutes &mesure = brut.MesuresProfil[m];
        const double v = EnRadians(mesure.VerticalAngle);
        profil.PointsFront[k] = {mesure.Range * std::cos(v) * std::cos(-h1),
                                 mesure.Range * std::cos(v) * std::sin(-h1),
                                 mesure.Range * std::sin(v)};
    }
    const int n = k - 1;
    if (n > 1)
        TrierParZDecroissant(profil.PointsFront, n);
}

void CalculTeteTrou(const TProfilBrut &brut, TProfil &profil)
{
    const TDonneesBrutes &cible = brut.MesuresProfil[1];
    const double h1 = EnRadians(cible.HorizontalAngle);
    const double v1 = EnRadians(cible.VerticalAngle);
    const double r = profil.Recul;
    profil.TeteTrou.X = r * std::cos(-h1) + cible.Range * std::cos(v1) * std::cos(-h1);
    profil.TeteTrou.Y = r * std::sin(-h1) + cible.Range * std::cos(v1) * std::sin(-h1);
    profil.TeteTrou.Z = cible.Range * std::sin(v1) - profil.Hauteurmire - profil.CoteReference;
}

void DeplaceTeteRecul(TProfil &profil, double recul)
{
    const double a = -EnRadians(profil.AngleHorizontal);
    profil.TeteTrou.X += std::cos(a) * (recul - profil.Recul);
    profil.TeteTrou.Y += std::sin(a) * (recul - profil.Recul);
    // Stored last, since both moves above measure the change from the old setback.
    profil.Recul = recul;
}

void CalculPointTrou(double angleNord, TProfil &profil)
{
    const TPoint t = profil.TeteTrou;
    const double i = EnRadians(profil.Inclinaison);
    const double n = EnRadians(angleNord);
    int k = 1;
    do {
        const TPoint &f = profil.PointsFront[k];
        const double dh = std::sqrt((t.X - f.X) * (t.X - f.X) + (t.Y - f.Y) * (t.Y - f.Y));
        const double dz = t.Z - f.Z;
        // The face point is projected at right angles onto the hole axis; d is the horizontal part
        // of the way from the head to that foot. At 45 degrees with dh = 4 and dz = 6, d = 2 + 3 =
        // 5, and the hole point lies 5 m below the head.
        const double d = std::sin(i) * std::sin(i) * dh + std::sin(i) * std::cos(i) * dz;
        TPoint &p = profil.PointsTrou[k];
        p.X = t.X - std::cos(n) * d;
        p.Y = t.Y + std::sin(n) * d;
        // In a vertical hole d and tan(i) are both 0 and their quotient is undefined; the foot is
        // then level with the face point.
        p.Z = profil.Inclinaison != 0 ? t.Z - d / std::tan(i) : f.Z;
        ++k;
    } while (k <= CapaciteListe && !profil.PointsFront[k].estVide());
}

void CalculPointsTrouReleveTraite(TReleve &releve)
{
    const int dernier = NombreProfilsParFront(releve);
    for (int i = 1; i <= dernier; ++i)
        CalculPointTrou(releve.ProfilTrous[i].AngleHorizontal, releve.ProfilTrous[i]);
}

void CalculReleveXYZ(const TReleveBrut &brut, TReleve &releve, double hauteurMire)
{
    for (int i = 1; i <= CapaciteListe && brut.ProfilBrut[i].NumeroFront != 0; ++i) {
        const TProfilBrut &b = brut.ProfilBrut[i];
        TProfil &p = releve.ProfilTrous[i];
        p.NumeroFront = b.NumeroFront;
        p.NumeroTrou = b.NumeroProfil;
        p.Inclinaison = brut.AngleForage;
        p.Recul = brut.Recul;
        p.AngleHorizontal = b.MesuresProfil[1].HorizontalAngle;
        p.CoteReference = 0;
        p.Hauteurmire = hauteurMire;
        // The order matters: CalculTeteTrou reads the setback and heights set above, and
        // CalculPointTrou reads the face points and head.
        CalculPointFront(b, p);
        CalculTeteTrou(b, p);
        CalculPointTrou(p.AngleHorizontal, p);
    }
}

} // namespace talvex
