#pragma once

#include <array>
#include <cstddef>
#include <limits>

namespace talvex
{

constexpr double Infini = std::numeric_limits<double>::infinity();

// a t^2 + b t + c.
struct Quadratique {
    double a = 0;
    double b = 0;
    double c = 0;

    Quadratique operator-(const Quadratique &q) const { return {a - q.a, b - q.b, c - q.c}; }
};

struct Intervalle {
    double debut = -Infini;
    double fin = Infini;
};

// A union of at most four closed intervals of the real line (ends may be infinite),
// enough for the sets where a quadratic is signed and their unions by two.
class EnsembleReel
{
public:
    static EnsembleReel Vide() { return {}; }
    static EnsembleReel Tout() { return Un({}); }
    static EnsembleReel Un(Intervalle i);
    // {t : q(t) <= 0} and {t : q(t) >= 0}, roots computed in the stable form.
    static EnsembleReel Negatif(const Quadratique &q);
    static EnsembleReel Positif(const Quadratique &q) { return Negatif(Quadratique{} - q); }
    // The line outside `i` (both ends kept: a boundary point belongs to either side).
    static EnsembleReel Hors(Intervalle i);

    // In place: an empty interval (debut > fin) adds nothing.
    void ajoute(Intervalle i);
    void ajoute(const EnsembleReel &e);
    EnsembleReel inter(Intervalle i) const;

    // The least point of the set at or after t; +infinity when there is none.
    double prochain(double t) const;

    int nombre() const { return nombre_; }
    Intervalle operator[](int i) const { return morceaux_[static_cast<std::size_t>(i)]; }

private:
    std::array<Intervalle, 4> morceaux_{};
    int nombre_ = 0;
};

} // namespace talvex
