/*
 * Gives a delay its colour on a scale of five steps, from the first delay of the range to the
 * last. The legend draws its boxes through the same CouleurRetard, so it matches whatever is
 * coloured with that range.
 */
#include "scene3d/CouleurRetard.h"

#include "model/SaisieParametre.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace talvex
{

namespace
{

struct Teinte {
    double r;
    double v;
    double b;
};

constexpr std::array<Teinte, 5> Etapes{
    {{72, 20, 110}, {50, 90, 170}, {30, 150, 145}, {100, 190, 70}, {205, 165, 30}}};
constexpr int CasesLegende = 16;
constexpr int LargeurCase = 10;
constexpr int HauteurLegende = 12;
constexpr int EcartTexte = 6;

Couleur EnCouleur(double r, double v, double b)
{
    auto canal = [](double c) { return static_cast<Couleur>(std::lround(c)); };
    // Red sits in the low byte: 72, 20, 110 gives 0x6E1448.
    return canal(r) | canal(v) << 8 | canal(b) << 16;
}

} // namespace

Couleur CouleurRetard(double retard, PlageRetards plage)
{
    const double etendue = plage.dernier - plage.premier;
    // Delays outside the range take the end colours; an empty range gives the first colour instead
    // of dividing by zero.
    const double u = etendue > 0 ? std::clamp((retard - plage.premier) / etendue, 0.0, 1.0) : 0;
    const double x = u * (Etapes.size() - 1);
    // Over 0 to 400 ms, 250 gives x = 2.5, so k = 2 and s = 0.5: 65, 170, 108. The last delay
    // gives x = 4; k is held at 3 with s = 1, so k + 1 stays inside the table.
    const size_t k = std::min(static_cast<size_t>(x), Etapes.size() - 2);
    const double s = x - static_cast<double>(k);
    const Teinte &a = Etapes[k];
    const Teinte &b = Etapes[k + 1];
    return EnCouleur(a.r + s * (b.r - a.r), a.v + s * (b.v - a.v), a.b + s * (b.b - a.b));
}

void DessineLegendeRetards(Canvas &canvas, PlageRetards plage, const FormatSettings &f,
                           QPoint origine)
{
    for (int k = 0; k < CasesLegende; ++k) {
        // Dividing by one less than the number of boxes puts both ends of the range in the legend:
        // 0 to 300 ms goes in steps of 20.
        const double retard =
            plage.premier + (plage.dernier - plage.premier) * k / (CasesLegende - 1);
        const int x = origine.x() + k * LargeurCase;
        const int y = origine.y();
        canvas.Polygon({QPoint(x, y), QPoint(x + LargeurCase, y),
                        QPoint(x + LargeurCase, y + HauteurLegende), QPoint(x, y + HauteurLegende)},
                       CouleurRetard(retard, plage));
    }
    canvas.TextOut(origine.x() + CasesLegende * LargeurCase + EcartTexte, origine.y(),
                   QStringLiteral("tirs de %1 à %2 ms")
                       .arg(TexteParametre(plage.premier, f), TexteParametre(plage.dernier, f)));
}

} // namespace talvex
