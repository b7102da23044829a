#include "geometry/EnsembleReel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace talvex
{

EnsembleReel EnsembleReel::Negatif(const Quadratique &q)
{
    if (q.a == 0) {
        if (q.b == 0)
            return q.c <= 0 ? Tout() : Vide();
        const double racine = -q.c / q.b;
        return q.b > 0 ? Vide().avec({-Infini, racine}) : Vide().avec({racine, Infini});
    }
    const double discriminant = q.b * q.b - 4 * q.a * q.c;
    if (discriminant < 0)
        return q.a > 0 ? Vide() : Tout();
    const double m = -0.5 * (q.b + std::copysign(std::sqrt(discriminant), q.b));
    const double r1 = m / q.a;
    const double r2 = m != 0 ? q.c / m : r1;
    const double bas = std::min(r1, r2);
    const double haut = std::max(r1, r2);
    if (q.a > 0)
        return Vide().avec({bas, haut});
    return Hors({bas, haut});
}

EnsembleReel EnsembleReel::Hors(Intervalle i)
{
    return Vide().avec({-Infini, i.debut}).avec({i.fin, Infini});
}

EnsembleReel EnsembleReel::avec(Intervalle i) const
{
    EnsembleReel e = *this;
    if (i.debut > i.fin)
        return e;
    if (e.nombre_ == static_cast<int>(e.morceaux_.size()))
        throw std::logic_error("EnsembleReel: capacité dépassée");
    e.morceaux_[static_cast<size_t>(e.nombre_++)] = i;
    return e;
}

EnsembleReel EnsembleReel::unionAvec(const EnsembleReel &autre) const
{
    EnsembleReel e = *this;
    for (int k = 0; k < autre.nombre_; ++k)
        e = e.avec(autre[k]);
    return e;
}

EnsembleReel EnsembleReel::inter(Intervalle i) const
{
    EnsembleReel e;
    for (int k = 0; k < nombre_; ++k)
        e = e.avec({std::max(morceaux_[static_cast<size_t>(k)].debut, i.debut),
                    std::min(morceaux_[static_cast<size_t>(k)].fin, i.fin)});
    return e;
}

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
