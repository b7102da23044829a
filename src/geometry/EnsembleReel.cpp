/*
 * Solves quadratic inequalities as sets of closed intervals, which can then be joined, cut to a
 * range or searched for their next point. The pieces are stored as added, neither sorted nor
 * merged, so overlapping ones each take a place.
 */
#include "geometry/EnsembleReel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace talvex
{

EnsembleReel EnsembleReel::Negatif(const Quadratique &q)
{
    if (q.a == 0) {
        // Without a square term the set is a half-line: 2t - 6 <= 0 gives everything up to 3.
        if (q.b == 0)
            return q.c <= 0 ? Tout() : Vide();
        const double racine = -q.c / q.b;
        return q.b > 0 ? Un({-Infini, racine}) : Un({racine, Infini});
    }
    const double discriminant = q.b * q.b - 4 * q.a * q.c;
    if (discriminant < 0)
        return q.a > 0 ? Vide() : Tout();
    // Adding a root of the same sign as b avoids cancellation. For t^2 - 5t + 6, m is 3, the roots
    // are 3 and 2, and the set is [2, 3].
    const double m = -0.5 * (q.b + std::copysign(std::sqrt(discriminant), q.b));
    const double r1 = m / q.a;
    // m is 0 when b and c are both 0; the double root is then 0 and c / m would be NaN.
    const double r2 = m != 0 ? q.c / m : r1;
    const double bas = std::min(r1, r2);
    const double haut = std::max(r1, r2);
    if (q.a > 0)
        return Un({bas, haut});
    return Hors({bas, haut});
}

EnsembleReel EnsembleReel::Un(Intervalle i)
{
    EnsembleReel e;
    e.ajoute(i);
    return e;
}

EnsembleReel EnsembleReel::Hors(Intervalle i)
{
    EnsembleReel e = Un({-Infini, i.debut});
    e.ajoute({i.fin, Infini});
    return e;
}

void EnsembleReel::ajoute(Intervalle i)
{
    if (i.debut > i.fin)
        return;
    if (nombre_ == static_cast<int>(morceaux_.size()))
        throw std::logic_error("EnsembleReel: capacité dépassée");
    morceaux_[static_cast<size_t>(nombre_++)] = i;
}

void EnsembleReel::ajoute(const EnsembleReel &autre)
{
    for (int k = 0; k < autre.nombre_; ++k)
        ajoute(autre[k]);
}

EnsembleReel EnsembleReel::inter(Intervalle i) const
{
    EnsembleReel e;
    // A piece that misses `i` comes out with its start past its end, and ajoute drops it.
    for (int k = 0; k < nombre_; ++k)
        e.ajoute({std::max(morceaux_[static_cast<size_t>(k)].debut, i.debut),
                  std::min(morceaux_[static_cast<size_t>(k)].fin, i.fin)});
    return e;
}

// With [1, 2] and [5, 6], t = 1.5 gives 1.5 and t = 3 gives 5. All pieces are looked at, as they
// may be in any order.
double EnsembleReel::prochain(double t) const
{
    double meilleur = Infini;
    for (int k = 0; k < nombre_; ++k) {
        const Intervalle m = morceaux_[static_cast<size_t>(k)];
        if (m.fin >= t)
            meilleur = std::min(meilleur, std::max(m.debut, t));
    }
    return meilleur;
}

} // namespace talvex
