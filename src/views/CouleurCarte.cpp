#include "views/CouleurCarte.h"

#include "format/NombreTexte.h"
#include "views/DessinProfil.h"

#include <cmath>

namespace talvex
{

Couleur CouleurDistanceCarte(double distance, const LimitesBande &limites)
{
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

} // namespace talvex
