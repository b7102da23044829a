/*
 * Stops a computation with an error naming front and hole when the drilled length it is given
 * exceeds the fixed limit.
 */
#include "geometry/LongueurForeeMaximale.h"

#include "format/ErreurConversion.h"

namespace talvex
{

void VerifieLongueurForee(const TProfil &profil, double longueur)
{
    // The limit itself is accepted: 1000 returns, 1000.5 throws.
    if (!(longueur > LongueurForeeMaximale))
        return;
    throw ErreurConversion(QStringLiteral("Front %1, profil %2 : la longueur forée de %3 m "
                                          "dépasse les %4 m qu'un trou peut avoir")
                               .arg(profil.NumeroFront)
                               .arg(profil.NumeroTrou)
                               .arg(longueur, 0, 'g', 12)
                               .arg(LongueurForeeMaximale));
}

} // namespace talvex
