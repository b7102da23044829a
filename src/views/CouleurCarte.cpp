/*
 * Turns distances into band colours and draws the legend that explains them. The legend names its
 * three colours itself instead of asking CouleurDeBande, so a change of colour there has to be
 * repeated here.
 */
#include "views/CouleurCarte.h"

#include "format/NombreTexte.h"
#include "views/DessinProfil.h"

#include <cmath>

namespace talvex
{

namespace
{

constexpr int CoteLegende = 12;
constexpr int PasLegende = 200;

} // namespace

Couleur CouleurDistanceCarte(double distance, const LimitesBande &limites)
{
    // Infinity has to be caught before a band is chosen, as no band's colour is silver.
    if (std::isinf(distance))
        return clSilver;
    return CouleurDeBande(Bande(distance, limites));
}

std::array<EntreeLegende, 3> LegendeCarte(const LimitesBande &limites, const FormatSettings &f)
{
    auto metres = [&f](double v) { return FloatToStrF(v, 15, 1, f); };
    const QString bas = metres(limites.bas);
    const QString haut = metres(limites.haut);
    return {{{clRed, QStringLiteral("moins de %1 m").arg(bas)},
             {clGreen, QStringLiteral("de %1 à %2 m").arg(bas, haut)},
             {clBlue, QStringLiteral("plus de %1 m").arg(haut)}}};
}

void DessineLegendeCarte(Canvas &canvas, const LimitesBande &limites, const FormatSettings &f,
                         QPoint origine)
{
    const std::array<EntreeLegende, 3> bandes = LegendeCarte(limites, f);
    for (size_t k = 0; k < bandes.size(); ++k) {
        // From an origin at x = 40 the squares start at 40, 240 and 440. Each text begins 18
        // pixels after its square's left edge, which leaves it 182 before the next one.
        const int x = origine.x() + static_cast<int>(k) * PasLegende;
        const int y = origine.y();
        canvas.Polygon({QPoint(x, y), QPoint(x + CoteLegende, y),
                        QPoint(x + CoteLegende, y + CoteLegende), QPoint(x, y + CoteLegende)},
                       bandes[k].couleur);
        canvas.TextOut(x + CoteLegende + 6, y, bandes[k].texte);
    }
}

} // namespace talvex
