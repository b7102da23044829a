/*
 * Generates the holes behind a front row from the front's own holes. Each row is derived directly
 * from the front row, not from the row before it, by moving heads back along horizontal
 * directions; the holes are then given their row, position, burden and volume, and finally their
 * numbers.
 */
#include "tir/RangeesArriere.h"

#include "format/Arrondi.h"
#include "format/ErreurConversion.h"
#include "geometry/Angles.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace talvex
{

namespace
{

struct Direction {
    double x = 0;
    double y = 0;
};

// Away from the station in the hole's vertical plane, as a larger setback moves the head.
Direction DirectionDu(const TrouTir &t)
{
    const double a = EnRadians(t.angleHorizontal);
    // Y is negated because the angle turns towards negative Y: 90° gives (0, -1). AngleDe negates
    // it again to get 90° back.
    return {std::cos(a), -std::sin(a)};
}

// The horizontal angle of a direction, from 0 to 360 as the instrument gives them.
double AngleDe(const Direction &d)
{
    // atan2 gives -180 to 180, so a negative result is shifted by a turn: (0, 1) gives -90, then
    // 270.
    const double degres = std::atan2(-d.y, d.x) * 180 / std::numbers::pi;
    return degres < 0 ? degres + 360 : degres;
}

TrouTir Recule(TrouTir t, const Direction &d, double distance)
{
    t.tete.X += d.x * distance;
    t.tete.Y += d.y * distance;
    return t;
}

// Behind front hole `a` (square), or between `a` and `b` (staggered).
TrouTir Derriere(const TrouTir &a, const TrouTir &b, double recul)
{
    // What is not averaged below, such as the front number, stays that of `a`.
    TrouTir t = a;
    t.tete = {(a.tete.X + b.tete.X) / 2, (a.tete.Y + b.tete.Y) / 2, (a.tete.Z + b.tete.Z) / 2};
    const Direction da = DirectionDu(a);
    const Direction db = DirectionDu(b);
    // Vectors are averaged rather than angles: 350° and 10° have their mean at 0°, where the plain
    // average would say 180°.
    const Direction moyenne{(da.x + db.x) / 2, (da.y + db.y) / 2};
    const double norme = std::hypot(moyenne.x, moyenne.y);
    // Two opposite directions have no mean: the first hole's stands for it.
    const Direction d = norme > 0 ? Direction{moyenne.x / norme, moyenne.y / norme} : da;
    t.angleHorizontal = norme > 0 ? AngleDe(d) : a.angleHorizontal;
    // Dividing by 2.0 keeps the half degree for Round to settle.
    t.inclinaison = Round((a.inclinaison + b.inclinaison) / 2.0);
    t.longueurForee = (a.longueurForee + b.longueurForee) / 2;
    t.amorce = (a.amorce + b.amorce) / 2;
    t.espacement = (a.espacement + b.espacement) / 2;
    t.hauteurFront = (a.hauteurFront + b.hauteurFront) / 2;
    return Recule(t, d, recul);
}

std::vector<TrouTir> Rangee(const std::vector<TrouTir> &front, const MailleRangees &m, int k)
{
    const double recul = k * m.banquette;
    // `k` counts from the front row, so k = 1 is row 2, the first one shifted on the staggered
    // pattern.
    const bool entre = !m.carree && k % 2 == 1;
    std::vector<TrouTir> rangee;
    // One hole fewer than the front row: 5 front holes give 4, and a single one gives none.
    if (entre)
        for (std::size_t i = 0; i + 1 < front.size(); ++i)
            rangee.push_back(Derriere(front[i], front[i + 1], recul));
    else
        for (const TrouTir &t : front)
            rangee.push_back(Recule(t, DirectionDu(t), recul));
    for (std::size_t i = 0; i < rangee.size(); ++i) {
        TrouTir &t = rangee[i];
        t.rangee = k + 1;
        t.position = static_cast<int>(i) + 1;
        t.banquette = m.banquette;
        // With a burden of 3, a spacing of 3.5 and a face height of 10, the volume is 105 m3.
        t.volume = m.banquette * t.espacement * t.hauteurFront;
    }
    return rangee;
}

} // namespace

MailleRangees MailleRangeesDe(const ParametresTir &p)
{
    MailleRangees m{p.rangeesEffectives(), p.banquetteRangeesEffective(), p.mailleCarree()};
    // A single row needs no burden, so its absence is an error only from two rows on.
    if (m.rangees > 1 && !(m.banquette > 0))
        throw ErreurConversion(
            QStringLiteral("%1 : une valeur est nécessaire pour %2 rangées "
                           "(ou une banquette prévue)")
                .arg(DescriptionDe(&ParametresTir::banquetteRangees).libelleAvecUnite())
                .arg(m.rangees));
    return m;
}

std::vector<TrouTir> RangeesArriere(const std::vector<TrouTir> &front, const MailleRangees &m)
{
    std::vector<TrouTir> trous;
    // max_element on an empty range returns its end, which must not be dereferenced below.
    if (front.empty())
        return trous;
    // Starts from the highest number, wherever it stands in the row: after holes 1, 5 and 2, the
    // next is 6.
    int numero = std::max_element(front.begin(), front.end(), [](const auto &a, const auto &b) {
                     return a.numeroTrou < b.numeroTrou;
                 })->numeroTrou;
    for (int k = 1; k < m.rangees; ++k)
        for (TrouTir &t : Rangee(front, m, k)) {
            t.numeroTrou = ++numero;
            trous.push_back(t);
        }
    return trous;
}

} // namespace talvex
