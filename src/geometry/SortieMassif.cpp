#include "geometry/SortieMassif.h"

#include "geometry/EnsembleReel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace talvex
{

namespace
{

// A place on the face that can hold the nearest point to the axis: a face point, or the
// inside of a segment over the depths whose perpendicular foot falls on it. Its nearest
// point moves linearly with depth: q0 + t q1.
struct Element {
    Vecteur3 q0;
    Vecteur3 q1;
    Intervalle valide;
    int sommet1 = -1; // the face points it is made of (one for a face point)
    int sommet2 = -1;
    Quadratique distance2; // squared distance from the axis point at depth t
    Quadratique ecart;     // r(nearest)^2 - r(axis point)^2, >= 0 in front of the face
};

Quadratique Carre(Vecteur3 origine, Vecteur3 pente)
{
    return {Norme2(pente), 2 * Scalaire(origine, pente), Norme2(origine)};
}

Quadratique CarreHorizontal(Vecteur3 origine, Vecteur3 pente)
{
    return Carre({origine.x, origine.y, 0}, {pente.x, pente.y, 0});
}

Element FaitElement(const AxeTrou &axe, Vecteur3 q0, Vecteur3 q1, Intervalle valide, int s1, int s2)
{
    return {q0,
            q1,
            valide,
            s1,
            s2,
            Carre(axe.tete - q0, axe.direction - q1),
            CarreHorizontal(q0, q1) - CarreHorizontal(axe.tete, axe.direction)};
}

// The depths where the foot lambda0 + t lambda1 lies within the segment, 0 <= lambda <= 1.
Intervalle PiedSurSegment(double lambda0, double lambda1)
{
    if (lambda1 == 0)
        return lambda0 >= 0 && lambda0 <= 1 ? Intervalle{} : Intervalle{Infini, -Infini};
    const double a = -lambda0 / lambda1;
    const double b = (1 - lambda0) / lambda1;
    return {std::min(a, b), std::max(a, b)};
}

std::vector<Element> Elements(const AxeTrou &axe, const PolyligneFront &front)
{
    std::vector<Element> elements;
    elements.reserve(static_cast<size_t>(2 * front.nombre));
    for (int i = 0; i < front.nombre; ++i)
        elements.push_back(FaitElement(axe, front.sommets[static_cast<size_t>(i)], {}, {}, i, i));
    for (int j = 0; j + 1 < front.nombre; ++j) {
        const Vecteur3 a = front.sommets[static_cast<size_t>(j)];
        const Vecteur3 e = front.sommets[static_cast<size_t>(j + 1)] - a;
        const double longueur2 = Norme2(e);
        if (longueur2 == 0)
            continue; // a repeated face point: its point element covers it
        const double lambda0 = Scalaire(axe.tete - a, e) / longueur2;
        const double lambda1 = Scalaire(axe.direction, e) / longueur2;
        elements.push_back(FaitElement(axe, a + lambda0 * e, lambda1 * e,
                                       PiedSurSegment(lambda0, lambda1), j, j + 1));
    }
    return elements;
}

bool Contient(Intervalle i, double t)
{
    return t >= i.debut && t <= i.fin;
}

double Distance2(const Element &e, double t)
{
    return (e.distance2.a * t + e.distance2.b) * t + e.distance2.c;
}

// The element nearest the axis point at depth t (the first of equals).
size_t PlusProche(const std::vector<Element> &elements, double t)
{
    size_t meilleur = 0;
    for (size_t k = 1; k < elements.size(); ++k)
        if (Contient(elements[k].valide, t) &&
            Distance2(elements[k], t) < Distance2(elements[meilleur], t))
            meilleur = k;
    return meilleur;
}

// A segment inside is always at least as near as its own end points.
bool ToujoursPlusProche(const Element &e, const Element &autre)
{
    return e.sommet1 != e.sommet2 && autre.sommet1 == autre.sommet2 &&
           (autre.sommet1 == e.sommet1 || autre.sommet1 == e.sommet2);
}

// Depths where element e is at least as near as `autre` (or `autre` holds no nearest point).
EnsembleReel PasPlusLoin(const Element &e, const Element &autre)
{
    // A face point beats a segment it ends only where the foot leaves that segment; said
    // so directly, as the quadratic's double root there is found only to about 1e-8.
    if (ToujoursPlusProche(autre, e))
        return EnsembleReel::Hors(autre.valide);
    EnsembleReel plusPres = EnsembleReel::Negatif(e.distance2 - autre.distance2);
    if (autre.sommet1 != autre.sommet2)
        plusPres.ajoute(EnsembleReel::Hors(autre.valide));
    return plusPres;
}

// The plain cases need no roots: `autre` holds no nearest point at t, or e is nearer by
// more than rounding could explain.
bool AdmisSansCalcul(const Element &e, const Element &autre, double t)
{
    if (autre.sommet1 != autre.sommet2 && !Contient(autre.valide, t))
        return true;
    const double d2 = Distance2(autre, t);
    return Distance2(e, t) < d2 - 1e-9 * (1 + d2);
}

// The element nearest the axis at sample depths, each found once, when first asked for:
// a rival that likely rules a candidate out without trying every element.
class Rivaux
{
public:
    Rivaux(const std::vector<Element> &elements, double debut, double fin)
        : elements_(elements), debut_(debut),
          proches_(static_cast<size_t>(std::ceil((fin - debut) / Pas)) + 1, Inconnu)
    {
    }

    size_t pres(double t)
    {
        const auto i = std::min(static_cast<size_t>(std::lround(std::max(0.0, t - debut_) / Pas)),
                                proches_.size() - 1);
        if (proches_[i] == Inconnu)
            proches_[i] = PlusProche(elements_, debut_ + static_cast<double>(i) * Pas);
        return proches_[i];
    }

private:
    static constexpr double Pas = 0.5;
    static constexpr size_t Inconnu = static_cast<size_t>(-1);
    const std::vector<Element> &elements_;
    double debut_;
    std::vector<size_t> proches_;
};

// The least depth in [debut, fin] where element k is nearest of all; each constraint in
// turn pushes the depth to its next admissible point until all agree or it passes `fin`.
// Every push lands on one of the finitely many interval starts, so this ends.
std::optional<double> PremierPlusProche(const std::vector<Element> &elements, size_t k,
                                        size_t rival, double debut, double fin)
{
    double t = debut;
    for (bool pousse = true; pousse;) {
        pousse = false;
        for (size_t i = 0; i <= elements.size(); ++i) {
            const size_t m = i == 0 ? rival : i - 1;
            if (m == k || ToujoursPlusProche(elements[k], elements[m]) ||
                AdmisSansCalcul(elements[k], elements[m], t))
                continue;
            const double suivant = PasPlusLoin(elements[k], elements[m]).prochain(t);
            if (suivant > fin)
                return std::nullopt;
            pousse = pousse || suivant > t;
            t = suivant;
        }
    }
    return t;
}

} // namespace

std::optional<double> PremiereSortieMassif(const AxeTrou &axe, const PolyligneFront &front,
                                           double debut, double fin)
{
    const std::vector<Element> elements = Elements(axe, front);
    Rivaux rivaux(elements, debut, fin);
    std::optional<double> premiere;
    for (size_t k = 0; k < elements.size(); ++k) {
        const Intervalle portee{std::max(debut, elements[k].valide.debut),
                                std::min(fin, elements[k].valide.fin)};
        const EnsembleReel devant = EnsembleReel::Positif(elements[k].ecart).inter(portee);
        for (int i = 0; i < devant.nombre(); ++i) {
            if (premiere && devant[i].debut >= *premiere)
                continue;
            const size_t rival = rivaux.pres((devant[i].debut + devant[i].fin) / 2);
            const auto t = PremierPlusProche(elements, k, rival, devant[i].debut, devant[i].fin);
            if (t && (!premiere || *t < *premiere))
                premiere = t;
        }
    }
    return premiere;
}

} // namespace talvex
