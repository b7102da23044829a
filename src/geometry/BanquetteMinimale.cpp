/*
 * Finds the least burden of a hole's charged part against its face polyline. The part is first
 * tested for leaving the rock, which settles the result at burden 0; the distance search over the
 * face segments runs only when no exit is found.
 */
#include "geometry/BanquetteMinimale.h"

#include "geometry/AxeTrou.h"
#include "geometry/PolyligneFront.h"
#include "geometry/SegmentsPlusProches.h"
#include "geometry/SortieMassif.h"

#include <algorithm>
#include <cmath>

namespace talvex
{

namespace
{

// Shortest distance between the charged segment of the axis and the face polyline,
// one closed-form segment pair per face segment.
BanquetteMinimale DistanceAuFront(const AxeTrou &axe, const PolyligneFront &front, double debut,
                                  double fin)
{
    const Vecteur3 haut = axe.point(debut);
    const Vecteur3 bas = axe.point(fin);
    PaireProche meilleure;
    for (int j = 0; j + 1 < front.nombre; ++j) {
        const PaireProche paire =
            SegmentsPlusProches(haut, bas, front.sommets[static_cast<size_t>(j)],
                                front.sommets[static_cast<size_t>(j + 1)]);
        // The first pair is taken whatever its distance; on a tie the earlier segment stays.
        if (j == 0 || paire.distance2 < meilleure.distance2)
            meilleure = paire;
    }
    // With debut 2, fin 10 and s 0.25, the depth is 4.
    return {std::sqrt(meilleure.distance2), debut + meilleure.s * (fin - debut), false};
}

} // namespace

std::optional<BanquetteMinimale> CalculBanquetteMinimale(const TProfil &profil, double bourrage)
{
    const PolyligneFront front = PolyligneDuFront(profil);
    // A negative stemming counts as zero, so the part never starts above the head.
    const double debut = std::max(0.0, bourrage);
    const double fin = profil.LongueurForee;
    // Written as a negation, the length test also refuses a NaN.
    if (!front.mesurable() || !(fin > 0) || debut >= fin)
        return std::nullopt;
    const AxeTrou axe = AxeDuTrou(profil);
    if (const auto sortie = PremiereSortieMassif(axe, front, debut, fin))
        return BanquetteMinimale{0, *sortie, true};
    return DistanceAuFront(axe, front, debut, fin);
}

} // namespace talvex
