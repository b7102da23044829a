#include "views/RepereDessus.h"

#include "model/Parcours.h"
#include "views/Pixel.h"

#include <algorithm>

namespace talvex {

namespace {

constexpr double cote = 500;

double EchelleAxe(double min, double max)
{
    return max == min ? cote : cote / (max - min);
}

} // namespace

RepereDessus::RepereDessus(const TReleve &releve, int numfront)
{
    double Xmax = -1000;
    double Ymax = -1000;
    const int dernier = DernierProfilParTrou(releve);
    for (int j = 1; j <= dernier; ++j) {
        const TProfil &profil = releve.ProfilTrous[j];
        if (profil.NumeroFront != numfront)
            continue;
        const int n = DernierPoint(profil.PointsFront);
        for (int i = 1; i <= n; ++i) {
            for (const TPoint *p : {&profil.PointsTrou[i], &profil.PointsFront[i]}) {
                Xmin_ = std::min(Xmin_, p->X);
                Xmax = std::max(Xmax, p->X);
                Ymin_ = std::min(Ymin_, p->Y);
                Ymax = std::max(Ymax, p->Y);
            }
        }
    }
    const double ex = EchelleAxe(Xmin_, Xmax);
    const double ey = EchelleAxe(Ymin_, Ymax);
    // A front longer than 500 m across Y is drawn at the X scale, even if it overflows.
    echelle_ = ey >= 1 ? std::min(ex, ey) : ex;
}

int RepereDessus::x(const TPoint &p, int colonne) const
{
    return colonne - PixelBorne((p.Y - Ymin_) * echelle_);
}

int RepereDessus::y(const TPoint &p) const
{
    return 600 - PixelBorne((p.X - Xmin_) * echelle_);
}

} // namespace talvex
